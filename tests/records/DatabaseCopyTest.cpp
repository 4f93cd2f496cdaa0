// The file work of backup and restore: a restored database holds what the chosen
// file holds, in rollback journal mode; a refused or failed restore, or a failed
// backup, leaves the file that was there as it was and no copy behind.

#include "RecordsFixture.h"
#include "TempDataFolder.h"

#include "Database.h"
#include "DatabaseCopy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// Writes the bytes over whatever the path holds. The ASSERT macros return only from this helper,
// so a caller goes on after a failed write unless it checks for fatal failures itself.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each test gets a data folder holding a live database and a backup under the same file name in
// the documents path. The two hold different rifle names, so their bytes always differ. The live
// bytes are read once here, before any test acts, so every later comparison is against the
// untouched database.
class DatabaseCopy : public ::testing::Test {
protected:
    DatabaseCopy() {
        createUserDatabase(live, QStringLiteral("Live rifle"));
        createUserDatabase(backup, QStringLiteral("Backed-up rifle"));
        liveBytes = fileBytes(live);
    }

    // Runs a restore of the chosen path over the live database. The close step passed in counts
    // its calls and records the live file as it is at that moment. That lets each test tell
    // whether the connections were closed, how often, and whether the old database was still in
    // place when they were.
    RestoreOutcome restore(const QString& chosen) {
        return restoreUserDatabase(chosen, live, [this] {
            ++closes;
            liveAtClose = fileBytes(live);
        });
    }

    // Nothing of a restore is left in the data folder but the database.
    QStringList dataFolderFiles() const {
        // Hidden and system entries are listed too, so a leftover journal, temporary copy or dot
        // file would show up next to the database and fail the comparison.
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // The folder is declared before the two paths, so it is constructed first; moving it below
    // them would take paths from an unconstructed member.
    TempDataFolder folder;
    const QString live = folder.path(QStringLiteral("mydata.sqlite"));
    const QString backup = folder.documentsPath(QStringLiteral("mydata.sqlite"));
    QByteArray liveBytes;
    // A refused restore must leave this at 0, and a restore that gets past its checks at 1.
    int closes = 0;
    QByteArray liveAtClose;
};

TEST_F(DatabaseCopy, RestoreMakesTheDatabaseHoldWhatTheChosenFileHolds) {
    // The chosen file's bytes are kept so the last check can show that the restore only read it.
    const QByteArray chosen = fileBytes(backup);
    // If both files held the same bytes, the content check below could not tell a restore from
    // doing nothing.
    ASSERT_NE(chosen, liveBytes);
    EXPECT_EQ(restore(backup), RestoreOutcome::Restored);
    EXPECT_EQ(databaseContent(live), databaseContent(backup));
    EXPECT_TRUE(inRollbackMode(live));
    EXPECT_EQ(fileBytes(backup), chosen);
    // The connections close once, while the old database is still in place.
    EXPECT_EQ(closes, 1);
    // Equal bytes here mean the close step ran before the chosen file replaced the live one.
    EXPECT_EQ(liveAtClose, liveBytes);
    EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("mydata.sqlite")});
}

// A journal of the replaced database would be rolled back onto the restored one.
TEST_F(DatabaseCopy, RestoreRemovesJournalsOfTheReplacedDatabase) {
    // Gives the live database stale companions filled with 512 bytes each. The restore must remove
    // all three, or the first open would apply them to the restored file.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        writeBytes(live + QLatin1String(suffix), QByteArray(512, '\x5A'));
    ASSERT_EQ(restore(backup), RestoreOutcome::Restored);
    EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("mydata.sqlite")});
    // Opening read-only reads back the rifle name written into the backup, not the live one.
    Database db(live, Database::Mode::ReadOnly);
    EXPECT_EQ(db.query(QStringLiteral("SELECT makemodel FROM guns WHERE category = 'Other'")),
              std::vector<QStringList>{{QStringLiteral("Backed-up rifle")}});
}

// ---- restores that are refused or fail ----

struct RefusedRestore {
    // Becomes the suffix of the generated test name, so it keeps to letters only.
    const char* name;
    // Prepares the file the user chooses and returns its path.
    std::function<QString(const TempDataFolder&)> choose;
    // The result the restore must report for this choice; none of these leaves the live file
    // changed.
    RestoreOutcome outcome;
};

// Rebuilds the backup as a complete user database and then drops one table. The restore must
// refuse a file that lacks any one of its three tables.
QString withoutTable(const TempDataFolder& folder, const char* table) {
    const QString path = folder.documentsPath(QStringLiteral("mydata.sqlite"));
    // Removed first, so the new database is built on an empty path rather than on top of the
    // fixture's backup.
    QFile::remove(path);
    createUserDatabase(path, QStringLiteral("Backed-up rifle"));
    Database(path, Database::Mode::ReadWrite)
        .exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    return path;
}

// Overwrites the backup with raw bytes that are not a database built by the fixture.
QString withBytes(const TempDataFolder& folder, const QByteArray& bytes) {
    const QString path = folder.documentsPath(QStringLiteral("mydata.sqlite"));
    writeBytes(path, bytes);
    return path;
}

// The refusals fall into four outcomes: NotUserDatabase for content, LiveFile for a path that is
// the database itself, Failed for a path that cannot be read, and NotRegularFile for a folder.
const RefusedRestore kRefusedRestores[] = {
    {"TextFile",
     [](const TempDataFolder& f) { return withBytes(f, "guns, loads and usersettings\n"); },
     RestoreOutcome::NotUserDatabase},
    {"EmptyFile", [](const TempDataFolder& f) { return withBytes(f, QByteArray()); },
     RestoreOutcome::NotUserDatabase},
    {"HalfADatabase",
     [](const TempDataFolder& f) {
         // The backup is read before withBytes truncates it at the same path. For a file of 8192
         // bytes, only the first 4096 remain.
         const QString path = f.documentsPath(QStringLiteral("mydata.sqlite"));
         const QByteArray whole = fileBytes(path);
         return withBytes(f, whole.left(whole.size() / 2));
     },
     RestoreOutcome::NotUserDatabase},
    {"NoGunsTable", [](const TempDataFolder& f) { return withoutTable(f, "guns"); },
     RestoreOutcome::NotUserDatabase},
    {"NoLoadsTable", [](const TempDataFolder& f) { return withoutTable(f, "loads"); },
     RestoreOutcome::NotUserDatabase},
    {"NoUsersettingsTable", [](const TempDataFolder& f) { return withoutTable(f, "usersettings"); },
     RestoreOutcome::NotUserDatabase},
    {"LiveFile", [](const TempDataFolder& f) { return f.path(QStringLiteral("mydata.sqlite")); },
     RestoreOutcome::LiveFile},
    {"LiveFileThroughALink",
     [](const TempDataFolder& f) {
         const QString link = f.documentsPath(QStringLiteral("shortcut.sqlite"));
         // The link points at the live database from the documents path. The expected LiveFile
         // outcome shows the restore follows the link before comparing paths.
         QFile::link(f.path(QStringLiteral("mydata.sqlite")), link);
         return link;
     },
     RestoreOutcome::LiveFile},
    {"MissingFile",
     [](const TempDataFolder& f) { return f.documentsPath(QStringLiteral("gone.sqlite")); },
     RestoreOutcome::Failed},
    {"Folder",
     [](const TempDataFolder& f) {
         // A folder that carries a database-like name is reported as NotRegularFile, not as a
         // failed read.
         QDir(f.documentsPath()).mkdir(QStringLiteral("mydata.sqlite.d"));
         return f.documentsPath(QStringLiteral("mydata.sqlite.d"));
     },
     RestoreOutcome::NotRegularFile},
};

// Reuses the fixture, so each case chooses its file after the live database and the backup exist.
class RestoreRefused : public DatabaseCopy, public ::testing::WithParamInterface<RefusedRestore> {};

TEST_P(RestoreRefused, LeavesTheDatabaseAndTheConnectionsAsTheyWere) {
    const QString chosen = GetParam().choose(folder);
    // Read before the restore so the check below can show the chosen file was left as it was.
    const QByteArray chosenBytes = fileBytes(chosen);
    EXPECT_EQ(restore(chosen), GetParam().outcome);
    EXPECT_EQ(fileBytes(live), liveBytes);
    EXPECT_EQ(fileBytes(chosen), chosenBytes);
    // Every refusal comes before the close step, so open connections are never dropped for
    // nothing.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("mydata.sqlite")});
}

// Test names must be plain identifiers, which is why each case name holds only letters.
INSTANTIATE_TEST_SUITE_P(Files, RestoreRefused, ::testing::ValuesIn(kRefusedRestores),
                         [](const auto& info) { return std::string(info.param.name); });

// The last step, the rename, can still fail once the connections are closed (here
// a folder stands where the database should be): the copy does not stay behind.
TEST_F(DatabaseCopy, ARenameThatFailsLeavesNoCopy) {
    // Swapping the live file for a folder that has a child makes the final rename fail after the
    // connections are already closed.
    ASSERT_TRUE(QFile::remove(live));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("mydata.sqlite/inside")));
    EXPECT_EQ(restore(backup), RestoreOutcome::Failed);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(dataFolderFiles(), QStringList{QStringLiteral("mydata.sqlite")});
    // The folder and its content survive, and the copy made for the rename is gone.
    EXPECT_TRUE(QDir(live + QStringLiteral("/inside")).exists());
}

// ---- backup ----

TEST_F(DatabaseCopy, BackupReplacesThePreviousBackupWithWhatTheDatabaseHolds) {
    ASSERT_NE(fileBytes(backup), liveBytes);
    // The backup call returns a result whose outcome field is checked here.
    EXPECT_EQ(backupUserDatabase(live, backup).outcome, BackupOutcome::BackedUp);
    EXPECT_EQ(databaseContent(backup), databaseContent(live));
    EXPECT_TRUE(inRollbackMode(backup));
    EXPECT_EQ(fileBytes(live), liveBytes);
    // Only the backup itself remains in the documents folder; no temporary copy is left beside it.
    EXPECT_EQ(QDir(folder.documentsPath()).entryList(QDir::Files),
              QStringList{QStringLiteral("mydata.sqlite")});
}

TEST_F(DatabaseCopy, AFailedBackupKeepsThePreviousOne) {
    const QByteArray previous = fileBytes(backup);
    // With the live database gone, the backup has nothing to copy and must leave the previous
    // backup untouched.
    ASSERT_TRUE(QFile::remove(live));
    EXPECT_EQ(backupUserDatabase(live, backup).outcome, BackupOutcome::Failed);
    EXPECT_EQ(fileBytes(backup), previous);
    EXPECT_EQ(QDir(folder.documentsPath()).entryList(QDir::Files),
              QStringList{QStringLiteral("mydata.sqlite")});
}

TEST_F(DatabaseCopy, ABackupMakesItsMissingFolders) {
    // Two levels of folders are missing under the documents path, and the backup creates them
    // before writing.
    const QString deep = folder.documentsPath(QStringLiteral("no/such/mydata.sqlite"));
    EXPECT_EQ(backupUserDatabase(live, deep).outcome, BackupOutcome::BackedUp);
    EXPECT_EQ(databaseContent(deep), databaseContent(live));
}

} // namespace
