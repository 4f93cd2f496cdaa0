#pragma once
// The checks of a restored usersettings row. During a run the values that reach a
// calculation unchecked (range unit, drag table, gun, load, atmosphere, target
// speed) are set by a field or a menu, which checks them; coming back from the file
// they pass the same check, and a value that fails takes the value a new
// installation ships with. The user is told once, with the names of the settings
// (repairedSettingsMessage, UserSettings.h). The checks are those of windows of
// several folders, so they live here and reach start-up through UserStateRow.
//
//   row as read --> repairUserSettings --> row to apply + names of the replaced values
//
// A drag table code that is not a whole number at all is left alone: applying it
// shows start-up's decimal-settings message, as before.

#include <QString>
#include <QStringList>

#include <span>

struct RestoredCheck {
    const char* column;
    const char* name;         // the setting as the user knows it
    const char* shippedValue; // the row of a new installation (data/mydata.sql)
    bool (*accepts)(const QString& value);
};

// Every checked column, in column order.
std::span<const RestoredCheck> restoredChecks();

// Replaces each failing value of `row` (columns in table order) by its shipped value;
// returns the names of the settings replaced, in column order, each once.
QStringList repairUserSettings(QStringList& row);
