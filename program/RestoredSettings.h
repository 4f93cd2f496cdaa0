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
// A whole-number column (drag table, target kind, graph mode) that holds no whole
// number is set back like any other failing value: left alone it would end every
// start with the decimal-settings message, before backup and restore can be reached.

#include <QString>
#include <QStringList>

#include <span>

struct RestoredCheck {
    const char* column;
    const char* name; // the setting as the user knows it
    bool (*accepts)(const QString& value);
};

// Every checked column, in column order.
std::span<const RestoredCheck> restoredChecks();

// Replaces each failing value of `row` (columns in table order) by its shipped value
// (shippedUserSetting, UserSettings.h); returns the names of the settings replaced,
// in column order, each once.
QStringList repairUserSettings(QStringList& row);
