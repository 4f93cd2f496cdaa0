#pragma once
// Where the program finds its files: the data folder is the executable's folder
// (ending with "/"), the Documents folder is the user's. Tests point both at
// temporary folders.

#include <QString>

QString dataFolder();
QString documentsFolder();

// "" puts the real folder back.
void setDataFolderOverride(const QString& folder);
void setDocumentsFolderOverride(const QString& folder);
