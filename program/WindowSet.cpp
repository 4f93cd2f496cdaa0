/*
 * Builds every window once. windows_ owns each window, and the registry holds plain pointers to
 * the same windows. The constructor's add lambda keeps the two in step, and the order of its calls
 * is the creation order. connectWindows runs only after every registry field is filled, because it
 * dereferences them. Destruction empties the registry first, so no lookup reaches a window that is
 * being deleted, and then deletes the windows newest first.
 */
#include "WindowSet.h"

#include "MainMenus.h"
#include "WindowRegistry.h"

#include "About.h"
#include "AddEditGun.h"
#include "AddEditLoad.h"
#include "AtmosphericConditions.h"
#include "BCCalculations.h"
#include "BackupRestoreData.h"
#include "BallisticsReport.h"
#include "ClicksToZero.h"
#include "CompareLoads.h"
#include "GraphTrajectory.h"
#include "GunRecoil.h"
#include "MVCalculations.h"
#include "MainWindow.h"
#include "OptimizeLoad.h"
#include "SearchABDB.h"
#include "Settings.h"
#include "SightInTarget.h"
#include "myGuns.h"
#include "myLoads.h"

WindowSet::WindowSet() {
    WindowRegistry& r = windowRegistry();
    // Takes ownership of the window, moves it into windows_, and returns its pointer typed as the
    // concrete window, so each registry field gets its own type.
    auto add = [this](auto window) {
        auto* raw = window.get();
        windows_.push_back(std::move(window));
        return raw;
    };
    r.frmMainWindow = add(std::make_unique<TfrmMainWindow>());
    r.frmAtmosphere = add(std::make_unique<TfrmAtmosphere>());
    r.frmBallisticReport = add(std::make_unique<TfrmBallisticReport>());
    r.frmGraphTrajectory = add(std::make_unique<TfrmGraphTrajectory>());
    r.frmMyGuns = add(std::make_unique<TfrmMyGuns>());
    r.frmMyLoads = add(std::make_unique<TfrmMyLoads>());
    r.frmAbout = add(std::make_unique<TfrmAbout>());
    r.frmAddEditGun = add(std::make_unique<TfrmAddEditGun>());
    r.frmAddEditLoad = add(std::make_unique<TfrmAddEditLoad>());
    r.frmSearchABDB = add(std::make_unique<TfrmSearchABDB>());
    r.frmCompareLoads = add(std::make_unique<TfrmCompareLoads>());
    r.frmOptimizeLoad = add(std::make_unique<TfrmOptimizeLoad>());
    r.frmSightInTarget = add(std::make_unique<TfrmSightInTarget>());
    r.frmBackupRestore = add(std::make_unique<TfrmBackupRestore>());
    r.frmGunRecoil = add(std::make_unique<TfrmGunRecoil>());
    r.frmSettings = add(std::make_unique<TfrmSettings>());
    r.frmBCCalculations = add(std::make_unique<TfrmBCCalculations>());
    r.frmMVCalculations = add(std::make_unique<TfrmMVCalculations>());
    r.frmClicksZero = add(std::make_unique<TfrmClicksZero>());
    connectWindows();
}

void WindowSet::connectWindows() {
    const WindowRegistry& r = windowRegistry();
    connectMainMenus(*r.frmMainWindow);
    // userState_ is a member of the set, so this pointer stays valid while the destructor body
    // deletes the windows.
    r.frmMainWindow->setUserStatePlaces(&userState_);
    // When the load editor emits its request, the calculator opens as a modal dialog; the result
    // of exec is dropped.
    QObject::connect(r.frmAddEditLoad, &TfrmAddEditLoad::bcCalculatorRequested, r.frmBCCalculations,
                     &QDialog::exec);
    QObject::connect(r.frmAddEditLoad, &TfrmAddEditLoad::mvCalculatorRequested, r.frmMVCalculations,
                     &QDialog::exec);

    TfrmCompareLoads* comparison = r.frmCompareLoads;
    QObject::connect(comparison, &TfrmCompareLoads::loadsPickRequested, r.frmMyLoads,
                     &QDialog::exec);
    QObject::connect(comparison, &TfrmCompareLoads::librarySearchPickRequested, r.frmSearchABDB,
                     &QDialog::exec);
    // Both pickers deliver to the same slot of the comparison.
    QObject::connect(r.frmMyLoads, &TfrmMyLoads::comparisonLoadPicked, comparison,
                     &TfrmCompareLoads::takeLoadPick);
    QObject::connect(r.frmSearchABDB, &TfrmSearchABDB::comparisonLoadPicked, comparison,
                     &TfrmCompareLoads::takeLoadPick);
    QObject::connect(r.frmAtmosphere, &TfrmAtmosphere::conditionsApplied, comparison,
                     &TfrmCompareLoads::conditionsApplied);
}

WindowSet::~WindowSet() {
    // Emptying the registry first means that code running while the windows are destroyed finds
    // null pointers instead of deleted windows.
    windowRegistry() = WindowRegistry{};
    // Popping one window at a time deletes the newest window first, so the main window, which was
    // created first, is deleted last.
    while (!windows_.empty())
        windows_.pop_back(); // the reverse of the creation order
}
