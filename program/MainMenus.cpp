/*
 * Wires each of the main window's menu request signals to the window it opens through
 * windowRegistry(). Seven windows run as modal dialogs with exec(). The ballistic report and load
 * comparison are shown without blocking, and the trajectory graph opens for a single load.
 */
#include "MainMenus.h"

#include "BackupRestoreData.h"
#include "BallisticsReport.h"
#include "ClicksToZero.h"
#include "CompareLoads.h"
#include "GraphTrajectory.h"
#include "GunRecoil.h"
#include "MainWindow.h"
#include "OptimizeLoad.h"
#include "SightInTarget.h"
#include "WindowRegistry.h"
#include "myGuns.h"
#include "myLoads.h"

void connectMainMenus(TfrmMainWindow& main) {
    using W = TfrmMainWindow;
    // The registry is read when a menu is chosen: the windows exist by then.
    const auto modal = [&main](void (W::*request)(), auto window) {
        // The main window is the context object, so each connection ends when the main window is
        // destroyed.
        QObject::connect(&main, request, &main, [window] { (windowRegistry().*window)->exec(); });
    };
    modal(&W::myGunsRequested, &WindowRegistry::frmMyGuns);
    modal(&W::myLoadsRequested, &WindowRegistry::frmMyLoads);
    modal(&W::sightInTargetRequested, &WindowRegistry::frmSightInTarget);
    modal(&W::optimiseLoadRequested, &WindowRegistry::frmOptimizeLoad);
    modal(&W::clicksZeroRequested, &WindowRegistry::frmClicksZero);
    modal(&W::gunRecoilRequested, &WindowRegistry::frmGunRecoil);
    modal(&W::backupRestoreRequested, &WindowRegistry::frmBackupRestore);

    QObject::connect(&main, &W::ballisticReportRequested, &main,
                     [] { windowRegistry().frmBallisticReport->show(); });
    QObject::connect(&main, &W::graphTrajectoryRequested, &main,
                     [] { windowRegistry().frmGraphTrajectory->openForSingleLoad(); });
    QObject::connect(&main, &W::compareLoadsRequested, &main,
                     [] { windowRegistry().frmCompareLoads->show(); });
}
