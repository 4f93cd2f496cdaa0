#pragma once
// Where the program finds its files: the data folder is the executable's folder
// (ending with "/"), the Documents folder is the user's. Tests point both at
// temporary folders.

#include <QString>

QString dataFolder();
QString documentsFolder();

// "" puts the real folder back. A folder given without a trailing "/" gets one.
void setDataFolderOverride(const QString& folder);
void setDocumentsFolderOverride(const QString& folder);

// The folders set by the overrides ("" when none is set), so that a fixture can put
// back what it found.
QString dataFolderOverride();
QString documentsFolderOverride();
