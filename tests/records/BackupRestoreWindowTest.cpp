// The backup and restore window driven by its names: the backup shows its folder, a
// restore replaces the database and ends the program without the main window's
// closing save, and every refused or failed restore keeps the program and the
// database as they were.

#include "Controls.h"
#include "DemoLoad.h"
#include "RecordsFixture.h"

#include "BackupRestoreData.h"
#include "ClickableLabel.h"
#include "DataFolder.h"
#include "Database.h"
#include "DatabaseFromSql.h"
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
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_EQ(databaseContent(backup), databaseContent(live));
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
    const QByteArray previous = fileBytes(backup);
    ASSERT_TRUE(QFile::remove(live));
    fake.messages.clear();
    click("btnBackup");
    EXPECT_EQ(fake.messages, QStringList{kBackupFailed});
    EXPECT_TRUE(folderShown().isEmpty());
    EXPECT_FALSE(folderLabelShown());
    EXPECT_EQ(fileBytes(backup), previous);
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
    EXPECT_EQ(fileBytes(backup), chosen);
    EXPECT_EQ(databaseContent(live), databaseContent(backup));
    EXPECT_FALSE(myGuns.SQLConGuns.isOpen());
    EXPECT_FALSE(myLoads.SQLConLoads.isOpen());
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("settings.dat"))));
}

// ---- restores that are refused or fail ----

const QString kRestoreNotDatabase = QStringLiteral(
    "The file you selected is not a Quarn! Load/Gun data file: nothing was restored.\r\rSelect "
    "the backup file named 'mydata.sqlite' from your backup source.");
const QString kRestoreNotRegularFile = QStringLiteral(
    "The item you selected is not a file but a folder, a device or a pipe: nothing was "
    "restored.\r\rSelect the backup file named 'mydata.sqlite' from your backup source.");
const QString kRestoreTooLarge = QStringLiteral(
    "The file you selected is larger than 256 MB, far larger than any Quarn! Load/Gun data "
    "file: nothing was restored.\r\rSelect the backup file named 'mydata.sqlite' from your "
    "backup source.");

bool isRegularFile(const QString& path) {
    struct stat s {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 && S_ISREG(s.st_mode);
}

// Every name in a folder, hidden ones included.
QStringList folderNames(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// A user database in the Documents folder, changed by `script`.
QString changedBackup(const TempDataFolder& f, const char* script) {
    const QString path = f.documentsPath(QStringLiteral("mydata.sqlite"));
    createUserDatabase(path, QStringLiteral("Backed-up rifle"));
    Database(path, Database::Mode::ReadWrite).execScript(QLatin1String(script));
    return path;
}

// A database in the Documents folder made by `script` alone.
QString madeBackup(const TempDataFolder& f, const char* script) {
    const QString path = f.documentsPath(QStringLiteral("mydata.sqlite"));
    dbbuild::createFromSqlText(script, path.toStdString());
    return path;
}

// A sound user database with a page in its middle overwritten: its tables and
// columns are all there, and reading the guns fails.
QString damagedInside(const TempDataFolder& f) {
    const QString path = f.documentsPath(QStringLiteral("mydata.sqlite"));
    createUserDatabase(path, QStringLiteral("Backed-up rifle"));
    {
        Database db(path, Database::Mode::ReadWrite);
        db.execScript(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO guns (category, makemodel, comments) SELECT 'Other', 'Rifle ' || i, "
            "printf('%.200c', 'c') FROM n;"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.size() < 60 * 4096 || !file.seek(50 * 4096) ||
        file.write(QByteArray(4096, '\x5A')) != 4096)
        ADD_FAILURE() << "cannot damage " << path.toStdString();
    return path;
}

// Should a restore open the pipe and wait for a writer, as it once did, this writer
// comes after a while and ends the wait: the test then fails instead of hanging.
class PipeWriterLater {
public:
    explicit PipeWriterLater(const QString& pipe)
        : pipe_(QFile::encodeName(pipe)), thread_([this] { run(); }) {}
    ~PipeWriterLater() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    PipeWriterLater(const PipeWriterLater&) = delete;
    PipeWriterLater& operator=(const PipeWriterLater&) = delete;

private:
    void run() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
            return;
        while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; })) {
            const int fd = ::open(pipe_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
        }
    }

    QByteArray pipe_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

struct RefusedChoice {
    const char* name;
    // Makes what the user chooses and returns its path.
    std::function<QString(const TempDataFolder&)> choose;
    QString message;
};

void PrintTo(const RefusedChoice& c, std::ostream* os) {
    *os << c.name;
}

const RefusedChoice kRefusedChoices[] = {
    {"NotADatabase",
     [](const TempDataFolder& f) {
         return writeFile(f.documentsPath(QStringLiteral("notes.txt")), "my loads\n");
     },
     kRestoreNotDatabase},
    {"TheDatabaseItself",
     [](const TempDataFolder& f) { return f.path(QStringLiteral("mydata.sqlite")); },
     QStringLiteral("The file you selected is the Load/Gun data Quarn! is using now: nothing was "
                    "restored.\r\rSelect the backup file named 'mydata.sqlite' from your backup "
                    "source.")},
    {"Unreadable",
     [](const TempDataFolder& f) { return f.documentsPath(QStringLiteral("vanished.sqlite")); },
     kRestoreFailed},
    // Not regular files: the pipe once froze the window for good, a device copied until
    // the disk was full.
    {"NamedPipe",
     [](const TempDataFolder& f) {
         const QString path = f.documentsPath(QStringLiteral("mydata.sqlite"));
         if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
             ADD_FAILURE() << "mkfifo";
         return path;
     },
     kRestoreNotRegularFile},
    {"Device", [](const TempDataFolder&) { return QStringLiteral("/dev/zero"); },
     kRestoreNotRegularFile},
    {"LinkToADevice",
     [](const TempDataFolder& f) {
         const QString path = f.documentsPath(QStringLiteral("mydata.sqlite"));
         QFile::link(QStringLiteral("/dev/zero"), path);
         return path;
     },
     kRestoreNotRegularFile},
    {"Folder",
     [](const TempDataFolder& f) {
         QDir(f.documentsPath()).mkdir(QStringLiteral("mydata.sqlite"));
         return f.documentsPath(QStringLiteral("mydata.sqlite"));
     },
     kRestoreNotRegularFile},
    {"LargerThanAnyUserDatabase",
     [](const TempDataFolder& f) {
         // Sparse: it takes no room on the disk.
         QFile file(f.documentsPath(QStringLiteral("mydata.sqlite")));
         if (!file.open(QIODevice::WriteOnly) || !file.resize((qint64(256) << 20) + 1))
             ADD_FAILURE() << "cannot make a large file";
         return file.fileName();
     },
     kRestoreTooLarge},
    // Databases with the three tables that the program still cannot read: each was
    // once restored, and the next start or My Guns failed.
    {"TablesOfOneColumn",
     [](const TempDataFolder& f) {
         return madeBackup(f,
                           "CREATE TABLE guns(x); CREATE TABLE loads(x); "
                           "CREATE TABLE usersettings(x); INSERT INTO usersettings VALUES ('1');");
     },
     kRestoreNotDatabase},
    {"GunsWithoutComments",
     [](const TempDataFolder& f) {
         return changedBackup(f, "ALTER TABLE guns DROP COLUMN comments;");
     },
     kRestoreNotDatabase},
    {"LoadsWithoutDragTable",
     [](const TempDataFolder& f) {
         return changedBackup(f, "ALTER TABLE loads DROP COLUMN dragf;");
     },
     kRestoreNotDatabase},
    {"LoadsColumnsRenamed",
     [](const TempDataFolder& f) {
         return changedBackup(f, "ALTER TABLE loads RENAME COLUMN bw TO weight;");
     },
     kRestoreNotDatabase},
    {"Usersettings72Columns",
     [](const TempDataFolder& f) {
         return changedBackup(f, "ALTER TABLE usersettings DROP COLUMN guncat;");
     },
     kRestoreNotDatabase},
    {"DamagedInside", damagedInside, kRestoreNotDatabase},
};

class RefusedRestoreWindow : public BackupRestoreWindow,
                             public ::testing::WithParamInterface<RefusedChoice> {};

TEST_P(RefusedRestoreWindow, KeepsTheDatabaseTheChosenFileTheConnectionsAndTheProgram) {
    const RefusedChoice& c = GetParam();
    const QString chosen = c.choose(folder);
    const bool regular = isRegularFile(chosen) && QFileInfo(chosen).size() < (1 << 24);
    const QByteArray chosenBytes = regular ? fileBytes(chosen) : QByteArray();
    const QStringList dataNames = folderNames(folder.path());
    const QStringList documentsNames = folderNames(folder.documentsPath());
    myGuns.SQLConGuns.connect();
    showWindow(window);
    fake.openFileNames = {chosen};
    {
        PipeWriterLater writer(chosen);
        click("btnRestore");
    }
    EXPECT_EQ(fake.messages, QStringList{c.message});
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fileBytes(live), liveBytes);
    EXPECT_TRUE(myGuns.SQLConGuns.isOpen());
    // Nothing is left behind, and the chosen file is as it was.
    EXPECT_EQ(folderNames(folder.path()), dataNames);
    EXPECT_EQ(folderNames(folder.documentsPath()), documentsNames);
    if (regular) {
        EXPECT_EQ(fileBytes(chosen), chosenBytes);
    }

    // The user may try again with a good file.
    fake.messages.clear();
    const QString good = folder.documentsPath(QStringLiteral("good.sqlite"));
    createUserDatabase(good, QStringLiteral("Good rifle"));
    fake.openFileNames = {good};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(databaseContent(live), databaseContent(good));
}

INSTANTIATE_TEST_SUITE_P(Choices, RefusedRestoreWindow, ::testing::ValuesIn(kRefusedChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The restore once staged its copy as mydata.sqlite.restore beside the database: a
// chosen file of that very name and place was deleted when the restore was refused
// and moved away when it succeeded. Whatever the outcome, it stays as it was.
TEST_F(BackupRestoreWindow, AChosenFileBesideTheDatabaseIsNeverTouched) {
    const QString chosen = folder.path(QStringLiteral("mydata.sqlite.restore"));
    const QStringList names{QStringLiteral("mydata.sqlite"),
                            QStringLiteral("mydata.sqlite.restore")};
    showWindow(window);

    writeFile(chosen, "not a database\n");
    fake.openFileNames = {chosen};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreNotDatabase});
    EXPECT_EQ(fileBytes(chosen), QByteArray("not a database\n"));
    EXPECT_EQ(fileBytes(live), liveBytes);
    EXPECT_EQ(folderNames(folder.path()), names);

    fake.messages.clear();
    QFile::remove(chosen);
    createUserDatabase(chosen, QStringLiteral("Backed-up rifle"));
    const QByteArray chosenBytes = fileBytes(chosen);
    fake.openFileNames = {chosen};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(fileBytes(chosen), chosenBytes);
    EXPECT_EQ(databaseContent(live), databaseContent(chosen));
    EXPECT_EQ(folderNames(folder.path()), names);
}

// A file with more columns than the program reads, after those it reads, is restored.
TEST_F(BackupRestoreWindow, ColumnsAfterThoseTheProgramReadsAreAllowed) {
    const QString chosen = changedBackup(folder, "ALTER TABLE guns ADD COLUMN colour TEXT; "
                                                 "ALTER TABLE usersettings ADD COLUMN extra TEXT;");
    showWindow(window);
    fake.openFileNames = {chosen};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(databaseContent(live), databaseContent(chosen));
}

// A backup that another program switched to write-ahead logging: reading the copy to
// check it made a -wal and a -shm file beside it, which stayed in the data folder
// after every restore, refused or not.
TEST_F(BackupRestoreWindow, AWriteAheadLogBackupLeavesNothingBehind) {
    const QString refused = changedBackup(folder, "PRAGMA journal_mode = WAL; "
                                                  "ALTER TABLE usersettings DROP COLUMN guncat;");
    const QStringList dataNames = folderNames(folder.path());
    showWindow(window);
    fake.openFileNames = {refused};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreNotDatabase});
    EXPECT_EQ(folderNames(folder.path()), dataNames);
    EXPECT_EQ(fileBytes(live), liveBytes);

    fake.messages.clear();
    QFile::remove(refused);
    const QString good = changedBackup(folder, "PRAGMA journal_mode = WAL;");
    const QByteArray goodBytes = fileBytes(good);
    fake.openFileNames = {good};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(fileBytes(good), goodBytes);
    EXPECT_EQ(folderNames(folder.path()), dataNames);
    EXPECT_EQ(databaseContent(live), databaseContent(good));
}

// ---- backups that are refused or fail ----

const QString kBackupNotDatabase = QStringLiteral(
    "Your Load/Gun data is damaged or incomplete, so it was not backed up: your previous backup "
    "is kept as it was.\r\rUse RESTORE to put your backup back, or re-install Quarn!");

struct DamagedDatabase {
    const char* name;
    const char* script; // run on the database; empty: the file is overwritten instead
};

void PrintTo(const DamagedDatabase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedBackup : public BackupRestoreWindow,
                      public ::testing::WithParamInterface<DamagedDatabase> {};

// Backing up a damaged database once replaced the good backup with it.
TEST_P(DamagedBackup, KeepsThePreviousBackup) {
    const DamagedDatabase& c = GetParam();
    if (*c.script)
        Database(live, Database::Mode::ReadWrite).execScript(QLatin1String(c.script));
    else
        writeFile(live, QByteArray(4096, 'x'));
    const QByteArray damaged = fileBytes(live);
    const QByteArray previous = placeBackup();
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages, QStringList{kBackupNotDatabase});
    EXPECT_EQ(fileBytes(backup), previous);
    EXPECT_EQ(fileBytes(live), damaged);
    EXPECT_TRUE(folderShown().isEmpty());
    EXPECT_FALSE(folderLabelShown());
    EXPECT_EQ(folderNames(folder.documentsPath()), QStringList{QStringLiteral("mydata.sqlite")});
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedBackup,
    ::testing::Values(DamagedDatabase{"NotADatabase", ""},
                      DamagedDatabase{"GunsOfOneColumn", "DROP TABLE guns; CREATE TABLE guns(x);"}),
    [](const auto& info) { return std::string(info.param.name); });

// As the user meets it: the start reports the database as missing or corrupted, and
// BACKUP then says why it keeps the previous backup.
TEST_F(BackupRestoreWindow, AfterAStartThatFoundTheDatabaseDamagedTheBackupIsKept) {
    writeFile(live, QByteArray(4096, 'x'));
    const QByteArray previous = placeBackup();
    main.FormShow();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].startsWith(
        QStringLiteral("Your gun/load database is missing or corrupted")));
    fake.messages.clear();
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages, QStringList{kBackupNotDatabase});
    EXPECT_EQ(fileBytes(backup), previous);
}

// A database that another program holds locked is sound: called damaged, with the
// advice to restore the backup over it, the user would lose the records made since
// that backup. BACKUP says it is in use, keeps the previous backup and works again
// once the lock is gone.
TEST_F(BackupRestoreWindow, ALockedDatabaseIsInUseNotDamaged) {
    const QByteArray previous = placeBackup();
    Database holder(live, Database::Mode::ReadWrite);
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral(
                  "Your Load/Gun data is in use by another program, so it was not backed up: "
                  "your previous backup is kept as it was.\r\rClose the other program, then "
                  "click BACKUP again.")});
    EXPECT_EQ(fileBytes(backup), previous);
    EXPECT_FALSE(folderLabelShown());

    holder.exec(QStringLiteral("ROLLBACK"));
    fake.messages.clear();
    click("btnBackup");
    EXPECT_EQ(fake.messages,
              QStringList{"Success: Your Load/Gun data has been backed up to:\r\r" + documents});
    EXPECT_EQ(databaseContent(backup), databaseContent(live));
}

// A fresh account often has no Documents folder: it is made, with its parents.
TEST_F(BackupRestoreWindow, ABackupMakesAMissingDocumentsFolder) {
    const QString documents = folder.documentsPath(QStringLiteral("home/user/Documents"));
    setDocumentsFolderOverride(documents);
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages,
              QStringList{"Success: Your Load/Gun data has been backed up to:\r\r" + documents});
    EXPECT_EQ(databaseContent(documents + QStringLiteral("/mydata.sqlite")), databaseContent(live));
    EXPECT_EQ(folderShown(), documents);
    EXPECT_TRUE(folderLabelShown());
}

// A Documents folder that cannot be made (a file stands in its way) gives the
// problem message with its cause; nothing is written.
TEST_F(BackupRestoreWindow, ADocumentsFolderThatCannotBeMadeGivesTheProblemMessage) {
    writeFile(folder.documentsPath(QStringLiteral("home")), "a file\n");
    const QString documents = folder.documentsPath(QStringLiteral("home/Documents"));
    setDocumentsFolderOverride(documents);
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages, QStringList{kBackupFailed + "\r\rThe backup could not be written to " +
                                         documents + ": Not a directory"});
    EXPECT_EQ(fileBytes(folder.documentsPath(QStringLiteral("home"))), QByteArray("a file\n"));
    EXPECT_EQ(folderNames(folder.documentsPath()), QStringList{QStringLiteral("home")});
    EXPECT_FALSE(folderLabelShown());
}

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
    EXPECT_EQ(fileBytes(backup), chosen);
    EXPECT_EQ(databaseContent(live), databaseContent(backup));
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("settings.dat"))));
    EXPECT_TRUE(main.isVisible()); // never closed
}

} // namespace

namespace {

// ---- copies through SQLite ----

// Records that a connection committed in write-ahead-log mode stay in -wal until a
// checkpoint: a copy of the database file's bytes alone left them out of the backup.
// The backup holds them, is in rollback journal mode and needs nothing beside it.
TEST_F(BackupRestoreWindow, ABackupHoldsTheRecordsOfTheWriteAheadLog) {
    placeBackup();
    Database writer(live, Database::Mode::ReadWrite);
    writer.execScript(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                                     "INSERT INTO guns (category, makemodel) VALUES ('Other', "
                                     "'Logged rifle');"));
    ASSERT_GT(QFileInfo(live + QStringLiteral("-wal")).size(), 0);
    const int guns = rowCount(live, "guns");
    // A write the other connection has not committed is no record yet, and keeps no
    // backup from being made.
    writer.exec(QStringLiteral("BEGIN IMMEDIATE"));
    writer.exec(QStringLiteral("INSERT INTO guns (category, makemodel) VALUES ('Other', "
                               "'Uncommitted rifle')"));
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages,
              QStringList{"Success: Your Load/Gun data has been backed up to:\r\r" + documents});
    EXPECT_EQ(rowCount(backup, "guns"), guns);
    EXPECT_EQ(databaseContent(backup), databaseContent(live));
    EXPECT_TRUE(inRollbackMode(backup));
    writer.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(folderNames(folder.documentsPath()), QStringList{QStringLiteral("mydata.sqlite")});
}

struct LeftCompanion {
    const char* name;
    // Run on a backup in Documents/source while it is open; its files, taken then, are
    // what Documents holds.
    const char* script;
    QStringList files;
};

void PrintTo(const LeftCompanion& c, std::ostream* os) {
    *os << c.name;
}

class CompanionOfThePreviousBackup : public BackupRestoreWindow,
                                     public ::testing::WithParamInterface<LeftCompanion> {};

// A previous backup another program had open left a -wal or a journal beside it. The
// new backup was renamed over the file alone, and SQLite read the old companion as
// the new file's own: the backup showed the previous backup's records instead of the
// user's, and a restore of it lost them. Nothing of the replaced backup stays.
TEST_P(CompanionOfThePreviousBackup, IsRemovedSoTheBackupHoldsTheUsersRecords) {
    const QString sourceFolder = folder.documentsPath(QStringLiteral("source"));
    ASSERT_TRUE(QDir().mkpath(sourceFolder));
    const QString source = sourceFolder + QStringLiteral("/mydata.sqlite");
    createUserDatabase(source, QStringLiteral("Backed-up rifle"));
    {
        Database writer(source, Database::Mode::ReadWrite);
        writer.execScript(QLatin1String(GetParam().script));
        copyFiles(sourceFolder, folder.documentsPath(), GetParam().files);
    }
    ASSERT_TRUE(QDir(sourceFolder).removeRecursively());
    ASSERT_EQ(folderNames(folder.documentsPath()), GetParam().files);
    Database(live, Database::Mode::ReadWrite)
        .exec(QStringLiteral("INSERT INTO guns (category, makemodel) VALUES ('Other', 'Mine')"));
    const QStringList records = databaseContent(live);
    const int guns = rowCount(live, "guns");

    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages,
              QStringList{"Success: Your Load/Gun data has been backed up to:\r\r" + documents});
    EXPECT_EQ(folderNames(folder.documentsPath()), QStringList{QStringLiteral("mydata.sqlite")});
    EXPECT_EQ(rowCount(backup, "guns"), guns);
    EXPECT_EQ(databaseContent(backup), records);

    fake.messages.clear();
    fake.openFileNames = {backup};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(databaseContent(live), records);
}

INSTANTIATE_TEST_SUITE_P(
    Companions, CompanionOfThePreviousBackup,
    ::testing::Values(
        LeftCompanion{"ALog",
                      "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                      "INSERT INTO guns (category, makemodel) VALUES ('Other', 'Logged rifle');",
                      {QStringLiteral("mydata.sqlite"), QStringLiteral("mydata.sqlite-wal")}},
        LeftCompanion{"ALogWithItsIndex",
                      "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                      "UPDATE usersettings SET targetd = '777';",
                      {QStringLiteral("mydata.sqlite"), QStringLiteral("mydata.sqlite-shm"),
                       QStringLiteral("mydata.sqlite-wal")}},
        LeftCompanion{"AJournalOfAnInterruptedWrite",
                      "PRAGMA cache_size = 1; BEGIN; "
                      "UPDATE guns SET makemodel = hex(randomblob(20000)); "
                      "INSERT INTO guns (category, makemodel) SELECT category, makemodel "
                      "FROM guns;",
                      {QStringLiteral("mydata.sqlite"), QStringLiteral("mydata.sqlite-journal")}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkedBackup {
    const char* name;
    // Where Documents/mydata.sqlite leads, from the temporary folder.
    std::function<QString(const TempDataFolder&)> target;
    bool followed; // the file it leads to is replaced, the link kept
};

void PrintTo(const LinkedBackup& c, std::ostream* os) {
    *os << c.name;
}

class LinkedBackupWindow : public BackupRestoreWindow,
                           public ::testing::WithParamInterface<LinkedBackup> {};

// A backup file that is a link to a copy kept elsewhere was written where the link led.
// The backup through SQLite renamed its new file over the link instead: the copy
// elsewhere silently stayed old. A link into the data folder is replaced, never
// followed, so that no backup is ever renamed over the database or its companions.
TEST_P(LinkedBackupWindow, WritesWhereTheLinkLeadsOutsideTheDataFolder) {
    const QString target = GetParam().target(folder);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    if (!QFileInfo::exists(target))
        createUserDatabase(target, QStringLiteral("Backed-up rifle"));
    ASSERT_TRUE(QFile::link(target, backup));
    const QStringList dataNames = folderNames(folder.path());
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(live).constData(), &before), 0);
    Database(live, Database::Mode::ReadWrite)
        .exec(QStringLiteral("INSERT INTO guns (category, makemodel) VALUES ('Other', 'Mine')"));
    const QStringList records = databaseContent(live);

    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages,
              QStringList{"Success: Your Load/Gun data has been backed up to:\r\r" + documents});
    EXPECT_EQ(QFileInfo(backup).isSymLink(), GetParam().followed);
    EXPECT_EQ(databaseContent(backup), records);
    EXPECT_EQ(folderNames(QFileInfo(target).absolutePath()).size(),
              GetParam().followed ? 1 : dataNames.size());
    if (!GetParam().followed) {
        EXPECT_EQ(folderNames(folder.path()), dataNames);
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(live).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedBackupWindow,
    ::testing::Values(LinkedBackup{"ToACopyElsewhere",
                                   [](const TempDataFolder& f) {
                                       return f.documentsPath(QStringLiteral("usb/backup.sqlite"));
                                   },
                                   true},
                      LinkedBackup{"ToTheDatabase",
                                   [](const TempDataFolder& f) {
                                       return f.path(QStringLiteral("mydata.sqlite"));
                                   },
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoggedBackup {
    const char* name;
    QStringList files; // the files of the backup the user has, all taken while it was open
};

void PrintTo(const LoggedBackup& c, std::ostream* os) {
    *os << c.name;
}

class LoggedBackupRestore : public BackupRestoreWindow,
                            public ::testing::WithParamInterface<LoggedBackup> {};

// A backup in write-ahead-log mode whose -wal holds committed rows (its files taken
// while another connection held it open) was restored without those rows. The
// restore holds them, is in rollback journal mode, and the chosen file and its
// companions stay byte for byte as they were.
TEST_P(LoggedBackupRestore, RestoresTheRowsOfTheLogAndLeavesTheChosenFilesAsTheyWere) {
    const QString sourceFolder = folder.documentsPath(QStringLiteral("source"));
    const QString chosenFolder = folder.documentsPath(QStringLiteral("chosen"));
    ASSERT_TRUE(QDir().mkpath(sourceFolder) && QDir().mkpath(chosenFolder));
    const QString source = sourceFolder + QStringLiteral("/mydata.sqlite");
    createUserDatabase(source, QStringLiteral("Backed-up rifle"));
    const int shippedGuns = rowCount(source, "guns");
    {
        Database writer(source, Database::Mode::ReadWrite);
        writer.execScript(QStringLiteral(
            "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
            "INSERT INTO guns (category, makemodel) VALUES ('Other', 'Logged rifle 1'); "
            "INSERT INTO guns (category, makemodel) VALUES ('Other', 'Logged rifle 2'); "
            "INSERT INTO loads (gunid, loaddes, dragf) VALUES (1, 'Logged load', 'G1');"));
        copyFiles(sourceFolder, chosenFolder, GetParam().files);
    }
    const QString chosen = chosenFolder + QStringLiteral("/mydata.sqlite");
    const QStringList chosenNames = folderNames(chosenFolder);
    ASSERT_EQ(chosenNames, GetParam().files);
    std::vector<QByteArray> chosenBytes;
    for (const QString& name : chosenNames)
        chosenBytes.push_back(fileBytes(chosenFolder + QLatin1Char('/') + name));
    const QStringList dataNames = folderNames(folder.path());

    showWindow(window);
    fake.openFileNames = {chosen};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rowCount(live, "guns"), shippedGuns + 2);
    EXPECT_EQ(rowCount(live, "loads"), rowCount(source, "loads"));
    EXPECT_TRUE(inRollbackMode(live));
    EXPECT_EQ(folderNames(folder.path()), dataNames);
    EXPECT_EQ(databaseContent(live), databaseContent(source));
    EXPECT_EQ(folderNames(chosenFolder), chosenNames);
    for (std::size_t i = 0; i < chosenBytes.size(); ++i)
        EXPECT_EQ(fileBytes(chosenFolder + QLatin1Char('/') + chosenNames[qsizetype(i)]),
                  chosenBytes[i])
            << chosenNames[qsizetype(i)].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, LoggedBackupRestore,
                         ::testing::Values(LoggedBackup{"WithTheLogsIndex",
                                                        {QStringLiteral("mydata.sqlite"),
                                                         QStringLiteral("mydata.sqlite-shm"),
                                                         QStringLiteral("mydata.sqlite-wal")}},
                                           LoggedBackup{"WithTheLogAlone",
                                                        {QStringLiteral("mydata.sqlite"),
                                                         QStringLiteral("mydata.sqlite-wal")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chosen file that is a link is read by SQLite with the -wal beside the file it
// leads to; the restore copied the -wal beside the link, where there is none, and the
// rows of the log were lost.
TEST_F(BackupRestoreWindow, AChosenLinkIsRestoredWithTheLogOfTheFileItLeadsTo) {
    const QString usb = folder.documentsPath(QStringLiteral("usb"));
    ASSERT_TRUE(QDir().mkpath(usb));
    const QString source = usb + QStringLiteral("/backup.sqlite");
    createUserDatabase(source, QStringLiteral("Backed-up rifle"));
    const int shippedGuns = rowCount(source, "guns");
    const QString chosen = folder.documentsPath(QStringLiteral("shortcut.sqlite"));
    ASSERT_TRUE(QFile::link(source, chosen));
    Database writer(source, Database::Mode::ReadWrite);
    writer.execScript(
        QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                       "INSERT INTO guns (category, makemodel) VALUES ('Other', 'Logged rifle');"));
    const QStringList usbNames = folderNames(usb);
    const QByteArray logBytes = fileBytes(source + QStringLiteral("-wal"));
    ASSERT_FALSE(logBytes.isEmpty());

    showWindow(window);
    fake.openFileNames = {chosen};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(rowCount(live, "guns"), shippedGuns + 1);
    EXPECT_EQ(databaseContent(live), databaseContent(source));
    EXPECT_EQ(folderNames(usb), usbNames);
    EXPECT_EQ(fileBytes(source + QStringLiteral("-wal")), logBytes);
}

const QString kRestoreLiveCompanion = QStringLiteral(
    "The file you selected is a working file of the Load/Gun data Quarn! is using now: nothing "
    "was restored.\r\rSelect the backup file named 'mydata.sqlite' from your backup source.");

// A backup the user chose under the name of one of the database's companions in the
// data folder was restored, and the clean-up after the rename then deleted it. Such a
// file is refused like the database itself, and stays as it was.
TEST_F(BackupRestoreWindow, AChosenCompanionOfTheDatabaseIsRefusedAndKept) {
    showWindow(window);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        for (const bool throughALink : {false, true}) {
            SCOPED_TRACE(std::string(suffix) + (throughALink ? " through a link" : ""));
            const QString companion = live + QLatin1String(suffix);
            createUserDatabase(companion, QStringLiteral("Backed-up rifle"));
            const QByteArray companionBytes = fileBytes(companion);
            const QString chosen =
                throughALink ? folder.documentsPath(QStringLiteral("shortcut.sqlite")) : companion;
            if (throughALink) {
                ASSERT_TRUE(QFile::link(companion, chosen));
            }
            fake.messages.clear();
            fake.openFileNames = {chosen};
            click("btnRestore");
            EXPECT_EQ(fake.messages, QStringList{kRestoreLiveCompanion});
            EXPECT_EQ(ends, 0);
            EXPECT_EQ(fileBytes(companion), companionBytes);
            EXPECT_EQ(fileBytes(live), liveBytes);
            QFile::remove(chosen);
            QFile::remove(companion);
        }
    }
}

// An empty usersettings table beside whole guns and loads was refused as "not a
// Quarn! Load/Gun data file", although start-up puts the shipped row back into it.
// Backup and restore take it; the next start puts the row back.
TEST_F(BackupRestoreWindow, AnEmptySettingsTableIsBackedUpRestoredAndRefilledAtTheStart) {
    Database(live, Database::Mode::ReadWrite)
        .exec(QStringLiteral("INSERT INTO guns (category, makemodel) VALUES ('Other', 'Mine')"));
    Database(live, Database::Mode::ReadWrite).exec(QStringLiteral("DELETE FROM usersettings"));
    const int guns = rowCount(live, "guns");
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages,
              QStringList{"Success: Your Load/Gun data has been backed up to:\r\r" + documents});
    EXPECT_EQ(rowCount(backup, "guns"), guns);
    EXPECT_EQ(rowCount(backup, "usersettings"), 0);

    ASSERT_TRUE(QFile::remove(backup));
    const QString chosen = changedBackup(folder, "DELETE FROM usersettings;");
    const QByteArray chosenBytes = fileBytes(chosen);
    const int chosenGuns = rowCount(chosen, "guns");
    fake.messages.clear();
    fake.openFileNames = {chosen};
    click("btnRestore");
    EXPECT_EQ(fake.messages, QStringList{kRestoreDone});
    EXPECT_EQ(fileBytes(chosen), chosenBytes);
    EXPECT_EQ(rowCount(live, "guns"), chosenGuns);
    EXPECT_EQ(rowCount(live, "usersettings"), 0);

    fake.messages.clear();
    main.GetUserSettings();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rowCount(live, "usersettings"), 1);
    EXPECT_EQ(rowCount(live, "guns"), chosenGuns);
}

// ---- messages that name the cause ----

struct UnwritableDestination {
    const char* name;
    // Makes the Documents folder unwritable in its way; returns the folder.
    std::function<QString(const TempDataFolder&)> make;
    const char* reason;
};

void PrintTo(const UnwritableDestination& c, std::ostream* os) {
    *os << c.name;
}

class UnwritableBackup : public BackupRestoreWindow,
                         public ::testing::WithParamInterface<UnwritableDestination> {};

// The problem message once said only "Please try again...": it names the folder and
// the system's reason. Nothing is left behind and a backup there stays as it was.
TEST_P(UnwritableBackup, NamesTheFolderAndTheReason) {
    const QString documents = GetParam().make(folder);
    setDocumentsFolderOverride(documents);
    const QStringList names = folderNames(folder.documentsPath());
    showWindow(window);
    click("btnBackup");
    EXPECT_EQ(fake.messages, QStringList{kBackupFailed + "\r\rThe backup could not be written to " +
                                         documents + ": " + QLatin1String(GetParam().reason)});
    EXPECT_FALSE(folderLabelShown());
    EXPECT_EQ(folderNames(folder.documentsPath()), names);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, UnwritableBackup,
    ::testing::Values(UnwritableDestination{"DocumentsIsAPlainFile",
                                            [](const TempDataFolder& f) {
                                                return writeFile(
                                                    f.documentsPath(QStringLiteral("Documents")),
                                                    "a file\n");
                                            },
                                            "Not a directory"},
                      UnwritableDestination{"TheBackupCannotBeReplaced",
                                            [](const TempDataFolder& f) {
                                                QDir().mkpath(f.documentsPath(
                                                    QStringLiteral("mydata.sqlite/x")));
                                                return f.documentsPath().chopped(1);
                                            },
                                            "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// A backup refused for a damaged or locked database claimed "your previous backup is
// kept as it was" when there was none.
TEST_F(BackupRestoreWindow, ARefusedBackupWithoutAPreviousOneSaysNoneWasMade) {
    showWindow(window);
    {
        Database holder(live, Database::Mode::ReadWrite);
        holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        click("btnBackup");
        holder.exec(QStringLiteral("ROLLBACK"));
    }
    writeFile(live, QByteArray(4096, 'x'));
    click("btnBackup");
    EXPECT_EQ(fake.messages,
              (QStringList{QStringLiteral("Your Load/Gun data is in use by another program, so it "
                                          "was not backed up: no backup was made.\r\rClose the "
                                          "other program, then click BACKUP again."),
                           QStringLiteral("Your Load/Gun data is damaged or incomplete, so it was "
                                          "not backed up: no backup was made.\r\rRe-install "
                                          "Quarn!, or use RESTORE with a backup you keep "
                                          "elsewhere.")}));
    EXPECT_TRUE(folderNames(folder.documentsPath()).isEmpty());
}

} // namespace
