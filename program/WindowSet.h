#pragma once
// Creates the 19 windows, fills the registry and connects what the windows of one
// folder announce to the windows of another:
//
//   main window's menus (app)         --> records, outputs, calculators (MainMenus)
//   main window's start-up and exit   --> the user-state row over every window
//   load editor's FIND BC / FIND MV   --> BC and velocity calculators, modal
//   comparison's Find items (outputs)  --> My Loads, library search, modal
//   My Loads' LOAD A/B/C, library search's pick (records) --comparisonLoadPicked-->
//                                         a slot of the load comparison (outputs)
//   atmosphere's APPLY (app) --conditionsApplied--> the comparison, when it is shown

#include "UserStateRow.h"

#include <QWidget>

#include <memory>
#include <vector>

// Creates the windows in the program's order (the main window first) and fills the
// registry; destroying the set empties it again. One set at a time.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

private:
    // What the windows announce to windows of other folders.
    void connectWindows();

    std::vector<std::unique_ptr<QWidget>> windows_;
    UserStateRow userState_;
};
