#pragma once
// The places of the usersettings row across the windows of every folder: the store,
// the main window's fields and caption, the atmosphere, settings and comparison
// windows. Every column's target must name a control of its window or a store
// variable of its place's kind: a wrong name raises instead of leaving its column
// unsaved, and the tests resolve the whole table.

#include "UserSettings.h"
#include "UserStatePlaces.h"

class UserStateRow : public UserStatePlaces {
public:
    void apply(const QStringList& values) override;
    QStringList collect(const QStringList& asRead) const override;
    QStringList repair(QStringList& values) const override;
    UserDatabaseCheck checkDatabase(const QString& path) const override;
};

// Raises std::logic_error, naming the column, when its target is no edit, label or
// memo of its window, no store variable of the kind its place keeps (s, i, or v for
// the range factor), or a name where its place reads none. Needs the windows.
void requireColumnTarget(const UserSettingColumn& column);
