#pragma once
// The usersettings row of mydata.sqlite: the user's state of the last run in 73
// text columns, read by position at start-up and written back by name at exit.
//
//   SELECT * FROM usersettings --> values 1..73 --> store variables, the main
//       window's fields and caption, the atmosphere, settings and comparison windows
//   the same places at exit --> one UPDATE of 73 bound values at rowid 1
//
// The column table below is the one description of the row: its names and order
// are the file format. The places span the windows of every folder, so the program
// (program/UserStateRow.h) puts the values there and collects them; the main window
// reaches it through UserStatePlaces (UserStatePlaces.h).

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class Database;

inline constexpr int kUserSettingsColumns = 73;

// Where a column's value lives during the run.
enum class SettingPlace {
    Store,          // a store text (s) variable
    StoreInteger,   // a store integer (i) variable; converted to a whole number at start-up
    RangeFactor,    // vRangeUnitFactor: the text at start-up, the factor as text at exit
    TargetKindCode, // iTargetSize at start-up; the checked target kind's code at exit
    PowderCharge,   // the main window's txtPowderCharge, copied into sPowderCharge too
    MainWindow,     // a control of the main window
    MainCaption,    // the main window's caption
    Atmosphere,     // a control of the atmosphere dialog
    Settings,       // a control of the settings dialog
    Comparison,     // a control of the comparison window
    Reserved,       // held for the run and written back as it was read
};

struct UserSettingColumn {
    const char* name;
    SettingPlace place;
    const char* target;  // store variable or control name ("" where the place says it all)
    const char* shipped; // the value of the row a new installation gets (data/mydata.sql)
};

// The 73 columns in table order.
std::span<const UserSettingColumn> userSettingColumns();
QStringList userSettingColumnNames();

// The row a new installation gets, in column order; the value of one column of it
// ("" for a name that is no column).
QStringList shippedUserSettings();
QString shippedUserSetting(const QString& column);

// "UPDATE usersettings set gunid=?, loadid=?, ... guncat=? WHERE rowid=1".
QString userSettingsUpdateStatement();

// Longer than any text the windows compose or keep (their edits keep 32767
// characters): a saved text of millions of characters, laid out in a label or
// checked field by field, stalled the start for minutes. Every value is cut to it
// as it is read.
inline constexpr qsizetype kMaxSavedText = 65536;

// Every row of the table, each with its values in column order, each value cut to
// kMaxSavedText characters. Raises DatabaseError when the query fails.
std::vector<QStringList> readUserSettingsRows(Database& db);
// Leaves the table with one row at rowid 1, where the exit's UPDATE writes: the row
// start-up applies (the last one read), moved there when it stands elsewhere, the
// others deleted. A table that takes no write, or has no rowid, is left as it was;
// the read that follows reports a table that cannot be read.
void keepOneUserSettingsRow(Database& db);
// Writes the 73 values into row 1 as bound parameters (a missing value as "").
// Raises DatabaseError; returns the number of rows changed (0 without a row 1).
int writeUserSettingsRow(Database& db, const QStringList& values);
// Inserts the 73 values as row 1 of a table that has none. Raises DatabaseError.
void insertUserSettingsRow(Database& db, const QStringList& values);

// Whether a file is a user database the program can read: sound to SQLite's own
// check, with the tables guns, loads and usersettings holding every column the
// program reads, in table order. Start-up, backup and restore all ask the same
// question (records/DatabaseCopy.h answers it).
enum class UserDatabaseCheck {
    Sound,
    NotUserDatabase, // damaged, cut short, or not the program's database at all
    InUse,           // another program holds it locked: it cannot be read now
};

// "Some of your saved settings were invalid ...: Muzzle Velocity, Bullet Weight".
QString repairedSettingsMessage(const QStringList& names);
