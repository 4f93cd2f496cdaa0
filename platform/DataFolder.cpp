/*
 * Finds the data folder and the Documents folder. Each comes from a process-wide override when one
 * is set, or from the platform location otherwise. Overrides are stored already ending in "/", and
 * setting "" falls back to the real folder.
 */
#include "DataFolder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

QString dataOverride;
QString documentsOverride;

// Callers append file names directly, so every folder ends with "/".
QString withSeparator(const QString& folder) {
    // An empty folder stays empty rather than becoming "/", so an empty override still means
    // "none".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace

QString dataFolder() {
    if (!dataOverride.isEmpty())
        return dataOverride;
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString documentsFolder() {
    if (!documentsOverride.isEmpty())
        return documentsOverride;
    // If the platform reports no Documents location, the result is "" without a separator.
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void setDataFolderOverride(const QString& folder) {
    dataOverride = withSeparator(folder);
}

void setDocumentsFolderOverride(const QString& folder) {
    documentsOverride = withSeparator(folder);
}

QString dataFolderOverride() {
    return dataOverride;
}

QString documentsFolderOverride() {
    return documentsOverride;
}
