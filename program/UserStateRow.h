#pragma once
// The places of the usersettings row across the windows of every folder: the store,
// the main window's fields and caption, the atmosphere, settings and comparison
// windows. A window that does not have the control a column names (a window still
// waiting to be built) leaves the text of the last read with the row, so it goes back
// unchanged.

#include "UserStatePlaces.h"

class UserStateRow : public UserStatePlaces {
public:
    void apply(const QStringList& values) override;
    QStringList collect(const QStringList& asRead) const override;
    QStringList repair(QStringList& values) const override;
};
