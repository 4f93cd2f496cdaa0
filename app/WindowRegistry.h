#pragma once
// The 19 windows of the program by their instance names, filled by the window set
// (program/WindowSet.h) that creates them and alive for the whole run.
//
// Every window is named here, but a folder uses only those whose headers it may
// include: the windows of its own folder and of the folders below it. A window that
// must reach one above it says so through a signal, and program/ connects the two.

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
WindowRegistry& windowRegistry();
