#pragma once
// The places of the usersettings row's columns during the run (UserSettings.h holds
// the columns). They span the windows of every folder, so the program implements it
// (program/UserStateRow.h) and hands it to the main window, which reads and writes
// the row at start-up and exit.

#include "UserSettings.h"

#include <QString>
#include <QStringList>

class UserStatePlaces {
public:
    virtual ~UserStatePlaces() = default;
    // Puts the values of one row into their places, in column order. A value that
    // must be a whole number and is not raises ConversionError; the columns before it
    // keep their new values. A column whose place does not exist raises
    // std::logic_error: a fault of the table, never of the row.
    virtual void apply(const QStringList& values) = 0;
    // The 73 values from their places. `asRead` is the row as start-up read it: the
    // reserved column comes from there. Raises std::logic_error as apply() does.
    virtual QStringList collect(const QStringList& asRead) const = 0;
    // Sets each value of one row that fails the check of the field or menu that sets
    // it back to the value a new installation ships with; returns the names of the
    // settings replaced, each once.
    virtual QStringList repair(QStringList& values) const = 0;
    // The check a restore runs on a chosen file, run by start-up on the user database
    // before its row is read (the tables it checks belong to the record windows).
    // Places that know no check take every file as sound.
    virtual UserDatabaseCheck checkDatabase(const QString& /*path*/) const {
        return UserDatabaseCheck::Sound;
    }
};
