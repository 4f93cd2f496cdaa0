#pragma once
// The file work of backup and restore, on whole databases and without widgets:
//
//   backupUserDatabase   mydata.sqlite --checked, SQLite's online backup--> a new file
//                        beside Documents/mydata.sqlite --checked--> renamed over it
//                        (the folder made first when missing), the companions of the
//                        replaced backup removed
//   restoreUserDatabase  chosen regular file (with its -wal and -journal) --copied
//                        into a private folder beside the database, where SQLite
//                        reads it--> checked --online backup--> a new file --checked-->
//                        close the connections --rename--> mydata.sqlite
//
// Both go through SQLite instead of copying bytes, so a database in write-ahead-log
// mode comes over with the records its -wal holds, and the new file is in rollback
// (DELETE) journal mode, whole by itself. Both write the new file beside its
// destination and rename it into place, so a copy that fails at any point leaves the
// file that was there before as it was. The chosen file and its companions are only
// ever read.

#include "UserSettings.h"

#include <QString>

#include <functional>

// No user's records come near this; a larger file is something else, and copying it
// could fill the disk. It bounds the chosen file and each of its companions.
inline constexpr qint64 kMaxUserDatabaseBytes = qint64(256) << 20;

enum class RestoreOutcome {
    Restored,
    LiveFile,        // the chosen file is the user database itself
    LiveCompanion,   // the chosen file is the user database's -wal, -shm or -journal
    NotRegularFile,  // a folder, a pipe, a device: nothing is read from it
    TooLarge,        // larger than kMaxUserDatabaseBytes
    NotUserDatabase, // not a user database the program can read (checkUserDatabase)
    Failed,          // the chosen file could not be read, or the copy not put in place
};

enum class BackupOutcome {
    BackedUp,
    NotUserDatabase, // the database itself fails checkUserDatabase: nothing is copied
    InUse,           // another program holds the database locked: nothing is copied
    Failed,          // no database, no backup folder, or the copy failed
};

struct BackupResult {
    BackupOutcome outcome;
    // Why the backup could not be written, in the system's words ("Permission
    // denied"); empty unless the outcome is Failed at the backup's side.
    QString reason;
};

// Copies `database` through SQLite to `backup`, replacing a file of that name (where
// a link of that name leads) and making the folders of `backup` that are missing.
// Anything but BackedUp leaves a previous backup as it was, but for a companion of it
// that cannot be removed: that is Failed once the new backup took its place.
BackupResult backupUserDatabase(const QString& database, const QString& backup);

// Replaces `database` with what SQLite reads of `chosen`. The new file is checked
// before anything touches the database; `closeConnections` runs only once it passed,
// just before the new file is renamed over the database. Whatever the outcome but
// Restored, the database is as it was and nothing is left behind.
RestoreOutcome restoreUserDatabase(const QString& chosen, const QString& database,
                                   const std::function<void()>& closeConnections);

// The check of UserDatabaseCheck (UserSettings.h). The file is opened read-only and
// never changed; an empty usersettings table passes (start-up puts its row back).
UserDatabaseCheck checkUserDatabase(const QString& path);
bool isUserDatabase(const QString& path);
