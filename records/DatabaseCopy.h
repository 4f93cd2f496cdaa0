#pragma once
// The file work of backup and restore, on whole files and without widgets:
//
//   backupUserDatabase   mydata.sqlite --check--> Documents/mydata.sqlite (the folder
//                        made first when missing)
//   restoreUserDatabase  chosen regular file --copy--> a new file of a unique name
//                        beside the database --check--> close the connections
//                        --rename--> mydata.sqlite
//
// Both write the new file beside its destination and rename it into place, so a
// copy that fails at any point leaves the file that was there before as it was. The
// chosen file is only ever read.

#include <QString>

#include <functional>

// No user's records come near this; a larger file is something else, and copying it
// could fill the disk.
inline constexpr qint64 kMaxUserDatabaseBytes = qint64(256) << 20;

enum class RestoreOutcome {
    Restored,
    LiveFile,        // the chosen file is the user database itself
    NotRegularFile,  // a folder, a pipe, a device: nothing is read from it
    TooLarge,        // larger than kMaxUserDatabaseBytes
    NotUserDatabase, // not a user database the program can read (isUserDatabase)
    Failed,          // the chosen file could not be read, or the copy not put in place
};

enum class BackupOutcome {
    BackedUp,
    NotUserDatabase, // the database itself fails isUserDatabase: nothing is copied
    InUse,           // another program holds the database locked: nothing is copied
    Failed,          // no database, no backup folder, or the copy failed
};

// Copies `database` byte for byte to `backup`, replacing a file of that name and
// making the folders of `backup` that are missing. Anything but BackedUp leaves a
// previous backup as it was.
BackupOutcome backupUserDatabase(const QString& database, const QString& backup);

// Replaces `database` with a byte-for-byte copy of `chosen`. The copy is checked
// before anything touches the database; `closeConnections` runs only once it passed,
// just before the copy is renamed over the database. Whatever the outcome but
// Restored, the database is as it was and no copy is left behind.
RestoreOutcome restoreUserDatabase(const QString& chosen, const QString& database,
                                   const std::function<void()>& closeConnections);

// Whether the file is a sound SQLite database whose tables guns, loads and
// usersettings hold every column the program reads, in table order, and whose
// usersettings holds a row. It is opened read-only and never changed.
bool isUserDatabase(const QString& path);
