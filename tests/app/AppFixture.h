#pragma once
// A running window set over a temporary data folder, with the recording Ui, the C
// locale, and the .308 demo load with the standard atmosphere in the controls:
// 2650 ft/s, G1 0.462, 168 gr, sight height 1.5 in, 1/4 MOA scope, 100-yard zero,
// 1000-yard target, 59 F, 0 ft, 29.92 inHg, 50 %, no wind, yards.

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "AtmosphericConditions.h"
#include "MainWindow.h"
#include "WindowRegistry.h"
#include "WindowSet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <vector>

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* out);

class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    // The texts of the controls, by their names.
    QString text(const char* objectName) const;
    void setText(const char* objectName, const QString& text);
    // The atmosphere dialog's edits.
    void setAtmosphere(const char* objectName, const QString& text);

    // Shows the main window and makes it the active one, so that focus can be tested.
    void showMainWindow();
    // The four result figures, in their order on the screen.
    QStringList figures() const;
    // Writes the sixteen arrow pictures (distinct colours) into the data folder.
    void writeArrowPictures() const;

    // The user database of a new installation (data/mydata.sql) in the data folder.
    QString installUserDatabase() const;
    // One column of its usersettings row, written with a bound value.
    void setSetting(const char* column, const QString& value) const;
    // The usersettings rows as they are in the file, each in column order.
    std::vector<QStringList> savedRows() const;
    QString savedSetting(const char* column) const;
    // settings.dat in the data folder, written byte for byte.
    void writeSettingsFile(const QByteArray& bytes) const;
    QByteArray settingsFileBytes() const;

    FakeUi fake;
    TempDataFolder folder;
    WindowSet windows;
    TfrmMainWindow& main;
    TfrmAtmosphere& atmosphere;
};
