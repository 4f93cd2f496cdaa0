/*
 * Checks where the program keeps its data and its documents, and how tests point those places
 * elsewhere. dataFolder() and documentsFolder() end in "/" whether real or overridden, and an
 * empty override brings back the real folder. TempDataFolder points both at separate new empty
 * folders and resets the store to that data path. When it is destroyed it restores the folder it
 * replaced, even when nested, and deletes its own folder. copyIn copies a file into the temporary
 * data folder, replacing an earlier copy of the same name, and throws std::runtime_error when the
 * source is missing.
 */
#include "DataFolder.h"
#include "FakeUi.h"
#include "ShotStore.h"
#include "TempDataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(DataFolderTest, RealFoldersEndWithSeparator) {
    // The application object is made first, because applicationDirPath() depends on it.
    testApplication();
    EXPECT_EQ(dataFolder(), QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(documentsFolder(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/");
}

TEST(DataFolderTest, OverridesGetASeparatorAndEmptyRestores) {
    testApplication();
    const QString real = dataFolder();
    // A path without a trailing "/" gets one, and a path that already has one is kept as given, as
    // the next two checks show.
    setDataFolderOverride("/tmp/quarn-data");
    EXPECT_EQ(dataFolder(), "/tmp/quarn-data/");
    setDataFolderOverride("/tmp/other/");
    EXPECT_EQ(dataFolder(), "/tmp/other/");
    EXPECT_EQ(dataFolderOverride(), "/tmp/other/");
    setDataFolderOverride("");
    EXPECT_EQ(dataFolder(), real);

    const QString realDocuments = documentsFolder();
    setDocumentsFolderOverride("/tmp/docs");
    EXPECT_EQ(documentsFolder(), "/tmp/docs/");
    setDocumentsFolderOverride("");
    EXPECT_EQ(documentsFolder(), realDocuments);
}

TEST(TempDataFolderTest, PointsBothFoldersAwayAndPutsThemBack) {
    testApplication();
    const QString realData = dataFolder();
    const QString realDocuments = documentsFolder();
    QString tempData;
    {
        TempDataFolder folder;
        tempData = folder.path();
        EXPECT_EQ(dataFolder(), tempData);
        EXPECT_EQ(documentsFolder(), folder.documentsPath());
        EXPECT_NE(dataFolder(), documentsFolder());
        EXPECT_TRUE(tempData.endsWith('/'));
        EXPECT_TRUE(QDir(tempData).isEmpty());
        EXPECT_EQ(store().sDataPath, tempData);
        EXPECT_EQ(folder.path("settings.dat"), tempData + "settings.dat");

        store().sGunId = "7";
        // resetStore clears fields such as sGunId but sets sDataPath back to the temporary folder,
        // so later code still reads and writes there.
        folder.resetStore();
        EXPECT_EQ(store().sGunId, "");
        EXPECT_EQ(store().sDataPath, tempData);

        {
            TempDataFolder nested;
            EXPECT_EQ(dataFolder(), nested.path());
        }
        EXPECT_EQ(dataFolder(), tempData);
    }
    EXPECT_EQ(dataFolder(), realData);
    EXPECT_EQ(documentsFolder(), realDocuments);
    EXPECT_FALSE(QDir(tempData).exists());
}

TEST(TempDataFolderTest, CopiesFilesInWritable) {
    TempDataFolder folder;
    const QString source = folder.documentsPath("fixture.txt");
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("fixture");
    }
    // The source is made readable only by its owner, yet the copy must open read-write, so copyIn
    // must leave its copy writable.
    QFile::setPermissions(source, QFile::ReadOwner);
    const QString copy = folder.copyIn(source);
    EXPECT_EQ(copy, folder.path("fixture.txt"));
    EXPECT_EQ(folder.copyIn(source, "renamed.txt"), folder.path("renamed.txt"));
    EXPECT_EQ(folder.copyIn(source), copy); // replaces the earlier copy
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_EQ(file.readAll(), "fixture");
    EXPECT_THROW(folder.copyIn(folder.path("missing.txt")), std::runtime_error);
}

} // namespace
