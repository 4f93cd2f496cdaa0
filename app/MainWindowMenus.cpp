// The main window's menus and its two record buttons: the dialogs of this folder
// they open, the windows of the folders above they ask for (program/MainMenus.cpp
// opens those), the range unit, and the help pages.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "About.h"
#include "AtmosphericConditions.h"
#include "Settings.h"
#include "WindowRegistry.h"

#include "DataFolder.h"
#include "ShotStore.h"
#include "Ui.h"

void TfrmMainWindow::mnuMyGunsClick() {
    emit myGunsRequested();
}
void TfrmMainWindow::btnMyGunsClick() {
    emit myGunsRequested();
}
void TfrmMainWindow::mnuMyLoadsClick() {
    emit myLoadsRequested();
}
void TfrmMainWindow::btnMyLoadsClick() {
    emit myLoadsRequested();
}

void TfrmMainWindow::mnuSightInTrgClick() {
    emit sightInTargetRequested();
}

void TfrmMainWindow::mnuChangeAtmosphericConditionsClick() {
    windowRegistry().frmAtmosphere->exec();
}

void TfrmMainWindow::mnuSetWindSpeedDirClick() {
    windowRegistry().frmAtmosphere->exec();
}

void TfrmMainWindow::mnuTargetSpeedClick() {
    store().bTargetSpeedFocus = true;
    windowRegistry().frmSettings->exec();
}

void TfrmMainWindow::mnuRangeDefaultsClick() {
    store().bTargetSpeedFocus = false;
    windowRegistry().frmSettings->exec();
}

// The ranges are not converted: the unit's default ranges replace both, also when
// the unit was already the current one.
void TfrmMainWindow::setRangeUnit(bool metres) {
    ShotStore& st = store();
    st.vRangeUnitFactor = metres ? kYardsPerMetre : I(1);
    ui->mnuMetres->setChecked(metres);
    ui->mnuYards->setChecked(!metres);
    st.sRangeUnitName = metres ? QStringLiteral("Metres") : QStringLiteral("Yards");
    const TfrmSettings& defaults = *windowRegistry().frmSettings;
    ui->txtTargetRange->setText(defaults.defaultTargetRange(metres));
    ui->txtZeroRange->setText(defaults.defaultZeroRange(metres));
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
    emit optimiseLoadRequested();
}

void TfrmMainWindow::mnuBallisticReportClick() {
    emit ballisticReportRequested();
}

void TfrmMainWindow::mnuGraphTrajectoryClick() {
    emit graphTrajectoryRequested();
}

void TfrmMainWindow::mnuClicksZeroClick() {
    emit clicksZeroRequested();
}

void TfrmMainWindow::mnuGunPistolRecoilClick() {
    emit gunRecoilRequested();
}

void TfrmMainWindow::mnuCompareLoadsClick() {
    emit compareLoadsRequested();
}

void TfrmMainWindow::mnuSaveToDiskClick() {
    emit backupRestoreRequested();
}

void TfrmMainWindow::GetFilePath() {
    sGetPathToHelpFile = dataFolder();
}

void TfrmMainWindow::Open(const QString& path) {
    uiService().openPage(path);
}

void TfrmMainWindow::mnuContentsClick() {
    GetFilePath();
    Open(sGetPathToHelpFile + QStringLiteral("main.htm"));
}

void TfrmMainWindow::mnuLatestVersionClick() {
    // The page names the version it was built with and how to build a newer one.
    GetFilePath();
    Open(sGetPathToHelpFile + QStringLiteral("latest_version.htm"));
}

void TfrmMainWindow::mnuAboutClick() {
    windowRegistry().frmAbout->exec();
}
