// The main window's menus and its two record buttons: the windows they open (modal
// ones wait until they close, the report, graph and comparison open beside), the
// range unit, and the help pages.
#include "app/MainWindow.h"

#include "app/About.h"
#include "app/AtmosphericConditions.h"
#include "app/Settings.h"
#include "app/Windows.h"
#include "calculators/ClicksToZero.h"
#include "calculators/GunRecoil.h"
#include "calculators/OptimizeLoad.h"
#include "calculators/SightInTarget.h"
#include "outputs/BallisticsReport.h"
#include "outputs/CompareLoads.h"
#include "outputs/GraphTrajectory.h"
#include "records/BackupRestoreData.h"
#include "records/myGuns.h"
#include "records/myLoads.h"

#include "ShotStore.h"
#include "platform/DataFolder.h"
#include "platform/Ui.h"

namespace {

// The maker's page about new versions of the program.
const QString kLatestVersionPage = QStringLiteral("https://quarn.example/latest-version");

} // namespace

void TfrmMainWindow::mnuMyGunsClick() {
    forms().frmMyGuns->exec();
}
void TfrmMainWindow::btnMyGunsClick() {
    forms().frmMyGuns->exec();
}
void TfrmMainWindow::mnuMyLoadsClick() {
    forms().frmMyLoads->exec();
}
void TfrmMainWindow::btnMyLoadsClick() {
    forms().frmMyLoads->exec();
}

void TfrmMainWindow::mnuSightInTrgClick() {
    forms().frmSightInTarget->exec();
}

void TfrmMainWindow::mnuChangeAtmosphericConditionsClick() {
    forms().frmAtmosphere->exec();
}

void TfrmMainWindow::mnuSetWindSpeedDirClick() {
    forms().frmAtmosphere->exec();
}

void TfrmMainWindow::mnuTargetSpeedClick() {
    store().bTargetSpeedFocus = true;
    forms().frmSettings->exec();
}

void TfrmMainWindow::mnuRangeDefaultsClick() {
    store().bTargetSpeedFocus = false;
    forms().frmSettings->exec();
}

// The ranges are not converted: the unit's default ranges replace both, also when
// the unit was already the current one.
void TfrmMainWindow::setRangeUnit(bool metres) {
    ShotStore& st = store();
    st.vRangeUnitFactor = metres ? Number::f4Literal(1.093) : I(1);
    ui->mnuMetres->setChecked(metres);
    ui->mnuYards->setChecked(!metres);
    st.sRangeUnitName = metres ? QStringLiteral("Metres") : QStringLiteral("Yards");
    const auto& defaults = *forms().frmSettings->ui;
    ui->txtTargetRange->setText(metres ? defaults.txtTargetRangeMetres->text()
                                       : defaults.txtTargetRangeYards->text());
    ui->txtZeroRange->setText(metres ? defaults.txtZeroRangeMetres->text()
                                     : defaults.txtZeroRangeYards->text());
    btnQuarnClick();
}

void TfrmMainWindow::mnuMetresClick() {
    setRangeUnit(true);
}
void TfrmMainWindow::mnuYardsClick() {
    setRangeUnit(false);
}

void TfrmMainWindow::mnuExitClick() {
    close();
}

void TfrmMainWindow::mnuOptimiseLoadClick() {
    forms().frmOptimizeLoad->exec();
}

void TfrmMainWindow::mnuBallisticReportClick() {
    forms().frmBallisticReport->show();
}

void TfrmMainWindow::mnuGraphTrajectoryClick() {
    forms().frmGraphTrajectory->openForSingleLoad();
}

void TfrmMainWindow::mnuClicksZeroClick() {
    forms().frmClicksZero->exec();
}

void TfrmMainWindow::mnuGunPistolRecoilClick() {
    forms().frmGunRecoil->exec();
}

void TfrmMainWindow::mnuCompareLoadsClick() {
    forms().frmCompareLoads->show();
}

void TfrmMainWindow::mnuSaveToDiskClick() {
    forms().frmBackupRestore->exec();
}

void TfrmMainWindow::GetFilePath() {
    sGetPathToHelpFile = dataFolder();
}

void TfrmMainWindow::Open(const QString& path) {
    ::ui().openPage(path);
}

void TfrmMainWindow::mnuContentsClick() {
    GetFilePath();
    Open(sGetPathToHelpFile + QStringLiteral("main.htm"));
}

void TfrmMainWindow::mnuLatestVersionClick() {
    Open(kLatestVersionPage);
}

void TfrmMainWindow::mnuAboutClick() {
    forms().frmAbout->exec();
}
