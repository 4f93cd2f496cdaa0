#pragma once
// The file work of backup and restore, on whole files and without widgets:
//
//   backupUserDatabase   mydata.sqlite --copy--> Documents/mydata.sqlite
//   restoreUserDatabase  chosen file --copy--> mydata.sqlite.restore --check-->
//                        close the connections --rename--> mydata.sqlite
//
// Both write the new file beside its destination and rename it into place, so a
// copy that fails at any point leaves the file that was there before as it was.

#include <QString>

#include <functional>

enum class RestoreOutcome {
    Restored,
    LiveFile,        // the chosen file is the user database itself
    NotUserDatabase, // not an SQLite database holding guns, loads and usersettings
    Failed,          // the chosen file could not be read, or the copy not put in place
};

// Copies `database` byte for byte to `backup`, replacing a file of that name. False
// when the copy failed; a previous backup then stays as it was.
bool backupUserDatabase(const QString& database, const QString& backup);

// Replaces `database` with a byte-for-byte copy of `chosen`. The copy is checked
// before anything touches the database; `closeConnections` runs only once it passed,
// just before the copy is renamed over the database. Whatever the outcome but
// Restored, the database is as it was and no copy is left behind.
RestoreOutcome restoreUserDatabase(const QString& chosen, const QString& database,
                                   const std::function<void()>& closeConnections);

// Whether the file is an SQLite database with the tables guns, loads and usersettings.
// It is opened read-only and never changed.
bool isUserDatabase(const QString& path);
