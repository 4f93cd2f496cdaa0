#pragma once
// The 19 windows of the program, created once in a fixed order and alive for the
// whole run. Windows reach each other through this registry by their instance
// names (forms().frmMainWindow ...).

#include <QWidget>

#include <memory>
#include <vector>

class TfrmMainWindow;
class TfrmAtmosphere;
class TfrmBallisticReport;
class TfrmGraphTrajectory;
class TfrmMyGuns;
class TfrmMyLoads;
class TfrmAbout;
class TfrmAddEditGun;
class TfrmAddEditLoad;
class TfrmSearchABDB;
class TfrmCompareLoads;
class TfrmOptimizeLoad;
class TfrmSightInTarget;
class TfrmBackupRestore;
class TfrmGunRecoil;
class TfrmSettings;
class TfrmBCCalculations;
class TfrmMVCalculations;
class TfrmClicksZero;

struct WindowRegistry {
    TfrmMainWindow* frmMainWindow = nullptr;
    TfrmAtmosphere* frmAtmosphere = nullptr;
    TfrmBallisticReport* frmBallisticReport = nullptr;
    TfrmGraphTrajectory* frmGraphTrajectory = nullptr;
    TfrmMyGuns* frmMyGuns = nullptr;
    TfrmMyLoads* frmMyLoads = nullptr;
    TfrmAbout* frmAbout = nullptr;
    TfrmAddEditGun* frmAddEditGun = nullptr;
    TfrmAddEditLoad* frmAddEditLoad = nullptr;
    TfrmSearchABDB* frmSearchABDB = nullptr;
    TfrmCompareLoads* frmCompareLoads = nullptr;
    TfrmOptimizeLoad* frmOptimizeLoad = nullptr;
    TfrmSightInTarget* frmSightInTarget = nullptr;
    TfrmBackupRestore* frmBackupRestore = nullptr;
    TfrmGunRecoil* frmGunRecoil = nullptr;
    TfrmSettings* frmSettings = nullptr;
    TfrmBCCalculations* frmBCCalculations = nullptr;
    TfrmMVCalculations* frmMVCalculations = nullptr;
    TfrmClicksZero* frmClicksZero = nullptr;
};

// The registry of the running window set (all null while none exists).
WindowRegistry& forms();

// Creates the windows in the program's order (the main window first) and fills the
// registry; destroying the set empties it again. One set at a time.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

private:
    std::vector<std::unique_ptr<QWidget>> windows_;
};
