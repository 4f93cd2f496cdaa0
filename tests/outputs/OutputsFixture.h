#pragma once
// A running window set over a temporary data folder, with the recording Ui, the C
// locale and the .308 demo load with the standard atmosphere in the main window's and
// the atmosphere dialog's fields: 2650 ft/s, G1 0.462, 168 gr, sight height 1.5 in,
// 1/4 MOA scope, 300-yard zero, firing angle 0, 59 F, 0 ft, 29.92 inHg, 50 %, no wind,
// yards. The report and the graph are reached by reference.

#include "FakeUi.h"
#include "TempDataFolder.h"

#include "WindowRegistry.h"
#include "WindowSet.h"

#include <gtest/gtest.h>

class TfrmAtmosphere;
class TfrmBallisticReport;
class TfrmGraphTrajectory;
class TfrmMainWindow;

class OutputsFixture : public ::testing::Test {
protected:
    OutputsFixture();
    ~OutputsFixture() override;

    // A main window field or an atmosphere dialog field, by name.
    void setMain(const char* objectName, const QString& text);
    void setAtmosphere(const char* objectName, const QString& text);
    // My Loads' APPLY of the current gun's load of that description, which recalculates
    // the main window.
    void applyMyLoad(const QString& description);

    FakeUi fake;
    TempDataFolder folder;
    WindowSet windows;
    TfrmMainWindow& main;
    TfrmAtmosphere& atmosphere;
    TfrmBallisticReport& report;
    TfrmGraphTrajectory& graph;
};

// The .308 load with a 300-yard zero and a 10 mph wind from 3 o'clock, straight in
// the store with the kinds the main calculation stores (for the widget-free helpers).
void placeStoreLoad();

// The shipped user database in the test's data folder with one more load of gun 1,
// which becomes the current gun and load (load id 1).
void installUserDatabaseWithLoad(const TempDataFolder& folder, const QString& description,
                                 const QString& weight, const QString& coefficient,
                                 const QString& velocity, const QString& dragTable);
