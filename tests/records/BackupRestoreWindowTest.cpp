// The backup and restore window driven by its names: the backup shows its folder, a
// restore replaces the database and ends the program without the main window's
// closing save, and every refused or failed restore keeps the program and the
// database as they were.

#include "Controls.h"
#include "DemoLoad.h"
#include "RecordsFixture.h"

#include "BackupRestoreData.h"
#include "ClickableLabel.h"
#include "MainWindow.h"
#include "ProgramEnd.h"
#include "ShotStore.h"
#include "WindowSizes.h"
#include "myGuns.h"
#include "myLoads.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

const QString kBackupFailed =
    QStringLiteral("There is a problem backing up your Load/Gun data.\r\r\rPlease try again...");
const QString kRestoreFailed =
    QStringLiteral("There is a problem restoring your Load/Gun data.\r\r\rPlease try again...");
const QString kRestoreDone = QStringLiteral(
    "Success: Your Load/Gun data is now restored\r\rThe Quarn! Ballistics app will now "
    "close.\r\rYou must restart the app if it does not do this automatically.");

class BackupRestoreWindow : public RecordsFixture {
protected:
    BackupRestoreWindow() : window(*windowRegistry().frmBackupRestore) {
        endOverride.emplace([this] { ++ends; });
        liveBytes = fileBytes(live);
    }

    void click(const char* button) { control<QPushButton>(window, button)->click(); }
    void clickLink(const char* label) { emit control<ClickableLabel>(window, label)->clicked(); }
    QString folderShown() { return control<QLabel>(window, "lblWhereBackup")->text(); }
    bool folderLabelShown() { return !control<QLabel>(window, "lblWhichFile")->isHidden(); }

    // A backup in the Documents folder that differs from the database.
    QByteArray placeBackup() {
        createUserDatabase(backup, QStringLiteral("Backed-up rifle"));
        return fileBytes(backup);
    }

    TfrmBackupRestore& window;
    const QString live = folder.path(QStringLiteral("mydata.sqlite"));
    const QString backup = folder.documentsPath(QStringLiteral("mydata.sqlite"));
    // The Documents folder as the window names it: no trailing separator.
    const QString documents = folder.documentsPath().chopped(1);
    QByteArray liveBytes;
    int ends = 0;
    std::optional<ProgramEndOverride> endOverride;
};

TEST_F(BackupRestoreWindow, OpensWithoutAFolderAtItsSizeAndStoresItWhenClosed) {
    store().WindowSizes[sizepair::BackupRestore] = {300, 420};
    showWindow(window);
    EXPECT_EQ(window.size(), QSize(420, 300));
    EXPECT_TRUE(folderShown().isEmpty());
    EXPECT_FALSE(folderLabelShown());
    window.resize(440, 310);
    click("btnClose");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(store().WindowSizes[sizepair::BackupRestore].clientHeight, 310);
    EXPECT_EQ(store().WindowSizes[sizepair::BackupRestore].clientWidth, 440);
}

TEST_F(BackupRestoreWindow, BackupCopiesTheDatabaseAndShowsTheFolder) {
    placeBackup(); // an older backup, replaced without a question
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fileBytes(backup), liveBytes);
    EXPECT_EQ(folderShown(), documents);
    EXPECT_TRUE(folderLabelShown());
    EXPECT_EQ(fake.messages,
              QStringList{"Success: Your Load/Gun data has been backed up to:\r\r" + documents});
    EXPECT_TRUE(fake.questions.isEmpty());

    clickLink("lblWhereBackup");
    EXPECT_EQ(fake.openedPages, QStringList{documents});

    // Shown again, the window starts without the folder; the field keeps it.
    window.close();
    showWindow(window);
    EXPECT_TRUE(folderShown().isEmpty());
    EXPECT_FALSE(folderLabelShown());
    EXPECT_EQ(window.sWhereBackup, documents);
}

TEST_F(BackupRestoreWindow, AFailedBackupSaysSoAndKeepsThePreviousBackup) {
    showWindow(window);
    click("btnBackup");
    ASSERT_TRUE(folderLabelShown());
    ASSERT_TRUE(QFile::remove(live));
    fake.messages.clear();
    click("btnBackup");
    EXPECT_EQ(fake.messages, QStringList{kBackupFailed});
    EXPECT_TRUE(folderShown().isEmpty());
    EXPECT_FALSE(folderLabelShown());
    EXPECT_EQ(fileBytes(backup), liveBytes);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BackupRestoreWindow, TheFolderLinkOpensNothingBeforeABackup) {
    clickLink("lblWhereBackup");
    EXPECT_TRUE(fake.openedPages.isEmpty());
    clickLink("lblNeedHelp");
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("backup_gld.htm"))});
}

TEST_F(BackupRestoreWindow, CancellingTheFileDialogChangesNothing) {
    showWindow(window);
    click("btnRestore");
    ASSERT_EQ(fake.openRequests.size(), 1);
    // No title, no start folder, no filter: any file may be chosen.
    EXPECT_TRUE(fake.openRequests[0].caption.isEmpty());
    EXPECT_TRUE(fake.openRequests[0].folderOrPath.isEmpty());
    EXPECT_TRUE(fake.openRequests[0].filter.isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(fileBytes(live), liveBytes);
}

TEST_F(BackupRestoreWindow, RestoreClosesEveryConnectionReplacesTheDatabaseAndEnds) {
    const QByteArray chosen = placeBackup();
    myGuns.SQLConGuns.connect();
    myLoads.SQLConLoads.connect();
    ASSERT_TRUE(myGuns.SQLConGuns.isOpen() && myLoads.SQLConLoads.isOpen());
    showWindow(window);
    fake.openFileNames = {backup};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(fileBytes(live), chosen);
    EXPECT_FALSE(myGuns.SQLConGuns.isOpen());
    EXPECT_FALSE(myLoads.SQLConLoads.isOpen());
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("settings.dat"))));
}

struct RefusedChoice {
    const char* name;
    const char* file; // in the Documents folder; "<live>" for the database itself
    QByteArray content;
    QString message;
};

const RefusedChoice kRefusedChoices[] = {
    {"NotADatabase", "notes.txt", "my loads\n",
     QStringLiteral("The file you selected is not a Quarn! Load/Gun data file: nothing was "
                    "restored.\r\rSelect the backup file named 'mydata.sqlite' from your backup "
                    "source.")},
    {"TheDatabaseItself",
     "<live>",
     {},
     QStringLiteral("The file you selected is the Load/Gun data Quarn! is using now: nothing was "
                    "restored.\r\rSelect the backup file named 'mydata.sqlite' from your backup "
                    "source.")},
    {"Unreadable", "vanished.sqlite", {}, kRestoreFailed},
};

class RefusedRestoreWindow : public BackupRestoreWindow,
                             public ::testing::WithParamInterface<RefusedChoice> {};

TEST_P(RefusedRestoreWindow, KeepsTheDatabaseTheConnectionsAndTheProgram) {
    const RefusedChoice& c = GetParam();
    QString chosen = folder.documentsPath(QLatin1String(c.file));
    if (QLatin1String(c.file) == QLatin1String("<live>")) {
        chosen = live;
    } else if (!c.content.isEmpty()) {
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    myGuns.SQLConGuns.connect();
    showWindow(window);
    fake.openFileNames = {chosen};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{c.message});
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fileBytes(live), liveBytes);
    EXPECT_TRUE(myGuns.SQLConGuns.isOpen());

    // The user may try again with a good file.
    fake.messages.clear();
    const QByteArray good = placeBackup();
    fake.openFileNames = {backup};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(fileBytes(live), good);
}

INSTANTIATE_TEST_SUITE_P(Choices, RefusedRestoreWindow, ::testing::ValuesIn(kRefusedChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The program's own end, inside its event loops as in a real run: the main window is
// never asked to close, so neither settings.dat nor the usersettings row is written
// and the database stays exactly the chosen file.
TEST_F(BackupRestoreWindow, TheRealEndSkipsTheMainWindowsClosingSave) {
    main.bRunStartupOnShow = false;
    main.GetUserSettings(); // the connection and the row the closing save would write
    ASSERT_TRUE(fake.messages.isEmpty());
    setField(main, "txtTargetRange", QStringLiteral("321"));
    const QByteArray chosen = placeBackup();
    fake.openFileNames = {backup};
    endOverride.reset();

    bool timedOut = false;
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    safety.start(10000);
    QTimer::singleShot(0, &main, [&] {
        main.show();
        // Runs inside the window's modal loop.
        QTimer::singleShot(0, &window, [&] { click("btnRestore"); });
        main.findChild<QAction*>(QStringLiteral("mnuSaveToDisk"))->trigger();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);

    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(fileBytes(live), chosen);
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("settings.dat"))));
    EXPECT_TRUE(main.isVisible()); // never closed
}

} // namespace
