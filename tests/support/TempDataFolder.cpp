/*
 * Gives each test its own data and Documents folders: two QTemporaryDir members create them, and
 * the constructor points the global folder overrides at them after saving the previous overrides,
 * which the destructor restores. It also resets the shot store to the new data path. Path helpers
 * build names inside the folders, while copyIn and createDatabase place fixtures there. Any setup
 * failure throws std::runtime_error, which aborts the test.
 */
#include "TempDataFolder.h"

#include "DataFolder.h"
#include "Database.h"
#include "ShotStore.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

[[noreturn]] void setupFailed(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

QString folderWithSeparator(const QTemporaryDir& dir) {
    return dir.path() + QLatin1Char('/');
}

} // namespace

// The previous overrides are captured in the initializer list, before the constructor body
// replaces them.
TempDataFolder::TempDataFolder()
    : previousData_(dataFolderOverride()), previousDocuments_(documentsFolderOverride()) {
    if (!data_.isValid() || !documents_.isValid())
        setupFailed(QStringLiteral("cannot create a temporary folder: ") + data_.errorString());
    setDataFolderOverride(folderWithSeparator(data_));
    setDocumentsFolderOverride(folderWithSeparator(documents_));
    resetStore();
}

TempDataFolder::~TempDataFolder() {
    setDataFolderOverride(previousData_);
    setDocumentsFolderOverride(previousDocuments_);
}

QString TempDataFolder::path(const QString& fileName) const {
    return folderWithSeparator(data_) + fileName;
}

QString TempDataFolder::documentsPath(const QString& fileName) const {
    return folderWithSeparator(documents_) + fileName;
}

void TempDataFolder::resetStore() const {
    ::resetStore();
    // path() with no name is the data folder with its trailing "/".
    store().sDataPath = path();
}

QString TempDataFolder::copyIn(const QString& source, const QString& fileName) const {
    const QString target = path(fileName.isEmpty() ? QFileInfo(source).fileName() : fileName);
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        setupFailed(QStringLiteral("cannot copy %1 to %2").arg(source, target));
    // Owner write is added so a read-only source file still gives a writable fixture.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    return target;
}

QString TempDataFolder::createDatabase(const QString& fileName, const QString& script) const {
    const QString target = path(fileName);
    QFile file(target);
    // SQLite takes an empty file for an empty database.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        setupFailed(QStringLiteral("cannot create %1: %2").arg(target, file.errorString()));
    file.close();
    // The empty file is opened through Database and filled by the script.
    Database db(target, Database::Mode::ReadWrite);
    db.execScript(script);
    return target;
}

QString TempDataFolder::sourcePath(const QString& relativePath) {
    // The build supplies the source directory as a string literal, which is joined with "/" at
    // compile time.
    return QStringLiteral(QUARN_SOURCE_DIR "/") + relativePath;
}
