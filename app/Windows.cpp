/*
 * Creates the program's 19 windows and records each in the forms() registry, so that windows can
 * reach each other by instance name. The WindowSet constructor builds them in a fixed order with
 * the main window first. It keeps ownership in windows_ and stores a raw pointer to each window in
 * the registry. The destructor clears the registry before any window is destroyed, then destroys
 * the windows newest first.
 */
#include "app/Windows.h"

#include "app/About.h"
#include "app/AtmosphericConditions.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "calculators/BCCalculations.h"
#include "calculators/ClicksToZero.h"
#include "calculators/GunRecoil.h"
#include "calculators/MVCalculations.h"
#include "calculators/OptimizeLoad.h"
#include "calculators/SightInTarget.h"
#include "outputs/BallisticsReport.h"
#include "outputs/CompareLoads.h"
#include "outputs/GraphTrajectory.h"
#include "records/AddEditGun.h"
#include "records/AddEditLoad.h"
#include "records/BackupRestoreData.h"
#include "records/SearchABDB.h"
#include "records/myGuns.h"
#include "records/myLoads.h"

WindowRegistry& forms() {
    static WindowRegistry registry;
    return registry;
}

WindowSet::WindowSet() {
    WindowRegistry& r = forms();
    // Moves ownership into windows_ and returns the raw pointer, which is taken before the move
    // because window is empty afterwards.
    auto add = [this](auto window) {
        auto* raw = window.get();
        windows_.push_back(std::move(window));
        return raw;
    };
    // Each registry field is set as soon as its window exists, so a window built later finds the
    // earlier ones filled and the later ones still null.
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
}

WindowSet::~WindowSet() {
    // The registry is nulled before any window dies, so a window that looks up another while being
    // destroyed finds null and not a freed window.
    forms() = WindowRegistry{};
    // Popping from the back leaves the main window, created first, to be destroyed last.
    while (!windows_.empty())
        windows_.pop_back(); // the reverse of the creation order
}
