#pragma once
// A fresh, empty data folder and Documents folder for one test, both temporary and
// removed afterwards, and a fresh shot variable store:
//
//     TempDataFolder folder;                            // dataFolder() now points here
//     folder.createDatabase("mydata.sqlite", schemaSql); // or folder.copyIn(fixture)
//     ...
//     EXPECT_TRUE(QFile::exists(folder.path("settings.dat")));
//
// While it lives, dataFolder() and documentsFolder() name its folders (ending with
// "/"); its destructor puts back the overrides it found. Failures to set it up
// raise std::runtime_error, which fails the test.

#include <QString>
#include <QTemporaryDir>

class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // The data folder (with "/"), or a file in it.
    QString path(const QString& fileName = {}) const;
    // The Documents folder (with "/"), or a file in it.
    QString documentsPath(const QString& fileName = {}) const;

    // Replaces the shot variable store with a fresh one whose sDataPath is this data
    // folder (as start-up leaves it). The constructor calls it once.
    void resetStore() const;

    // Copies `source` into the data folder as `fileName` (default: the source's own
    // name), replacing a file there, and makes the copy writable. Returns its path.
    QString copyIn(const QString& source, const QString& fileName = {}) const;

    // Creates the SQLite file `fileName` in the data folder and runs `script` (a
    // schema and fixture rows) on it. Returns its path.
    QString createDatabase(const QString& fileName, const QString& script) const;

    // A file of the source tree, e.g. sourcePath("data/mydata.sql").
    static QString sourcePath(const QString& relativePath);

private:
    QTemporaryDir data_;
    QTemporaryDir documents_;
    QString previousData_;
    QString previousDocuments_;
};
