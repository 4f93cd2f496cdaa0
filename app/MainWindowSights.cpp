// Sight corrections and lock-in sights of the main window: the correction unit, the
// two correction labels on the target, and the mode that keeps the sights set for
// the zero range while other target ranges are looked at.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "SightCorrections.h"

#include "ShotStore.h"
#include "TextNumber.h"

CorrectionUnit TfrmMainWindow::correctionUnit() const {
    if (bWCMOA)
        return CorrectionUnit::MOA;
    if (bWCMILS)
        return CorrectionUnit::MILS;
    return CorrectionUnit::Clicks;
}

void TfrmMainWindow::checkCorrectionUnit(CorrectionUnit unit) {
    bWCCLICKS = unit == CorrectionUnit::Clicks;
    bWCMOA = unit == CorrectionUnit::MOA;
    bWCMILS = unit == CorrectionUnit::MILS;
    ui->mnuClicksWC->setChecked(bWCCLICKS);
    ui->mnuMOAWC->setChecked(bWCMOA);
    ui->mnuMILSWC->setChecked(bWCMILS);
}

void TfrmMainWindow::setCorrectionUnit(CorrectionUnit unit) {
    checkCorrectionUnit(unit);
    btnQuarnClick();
}

void TfrmMainWindow::mnuClicksWCClick() {
    setCorrectionUnit(CorrectionUnit::Clicks);
}
void TfrmMainWindow::mnuMOAWCClick() {
    setCorrectionUnit(CorrectionUnit::MOA);
}
void TfrmMainWindow::mnuMILSWCClick() {
    setCorrectionUnit(CorrectionUnit::MILS);
}

// A text the table does not know keeps the last known value in the store; the
// corrections themselves ask the table again and show no clicks for it.
void TfrmMainWindow::GetScopePrecision() {
    if (const auto click = scopeClickValue(store().sScopePrecision))
        store().vClickValue = *click;
}

void TfrmMainWindow::ElevationAdjustments() {
    GetScopePrecision();
    const ShotStore& st = store();
    ui->lblElevCorrection->setText(elevationCorrectionText(correctionUnit(), st.vElevationMOA.num(),
                                                           scopeClickValue(st.sScopePrecision)));
}

void TfrmMainWindow::chkAdjustSightsClick() {
    if (store().iSightsLocked != 1)
        switchLockInOn();
    else
        switchLockInOff();
}

void TfrmMainWindow::setResultFiguresToZero() {
    ui->imgTargetMain->setMarkerVisible(shpBullet, false);
    for (QLabel* figure : {ui->lblShowVel, ui->lblShowEnergy, ui->lblShowDrift, ui->lblShowLead})
        figure->setText(QStringLiteral("0"));
}

void TfrmMainWindow::switchLockInOn() {
    ShotStore& st = store();
    st.iSightsLocked = 1;
    ui->LockInColorBox->show();

    st.sSavedSightsText = ui->lblSetSights->text();
    ui->lblSetSights->clear();
    // After a calculation that failed there is no path to lock in.
    if (!sLastPathText.isEmpty())
        ui->lblSetSights->setText(lockInSentence(sLastPathText, st.sHighLow,
                                                 ui->txtTargetRange->text(),
                                                 ui->txtZeroRange->text(), st.sRangeUnitName));

    st.sSavedTargetRangeText = ui->txtTargetRange->text();
    ui->txtTargetRange->setText(ui->txtZeroRange->text());
    ui->lblAtWhatRange->setText(atWhatRangeText(ui->txtTargetRange->text(), st.sRangeUnitName));

    // The zero range, the gun and the load stay as they were sighted in.
    const std::initializer_list<QWidget*> frozen = {ui->txtZeroRange, ui->lblZeroRange,
                                                    ui->btnMyGuns, ui->btnMyLoads};
    for (QWidget* w : frozen)
        w->setEnabled(false);
    ui->mnuMyGuns->setEnabled(false);
    ui->mnuMyLoads->setEnabled(false);
    ui->mnuCalculate->setEnabled(false);

    setResultFiguresToZero();
    btnQuarnClick();
}

void TfrmMainWindow::switchLockInOff() {
    ShotStore& st = store();
    ui->LockInColorBox->hide();
    ui->txtTargetRange->setText(st.sSavedTargetRangeText);
    ui->lblSetSights->setText(st.sSavedSightsText);

    ui->btnMyGuns->setEnabled(true);
    ui->btnMyLoads->setEnabled(true);
    ui->mnuCalculate->setEnabled(true);
    ui->mnuMyGuns->setEnabled(true);
    ui->mnuMyLoads->setEnabled(true);

    setResultFiguresToZero();
    ui->txtZeroRange->setEnabled(true);
    ui->lblZeroRange->setEnabled(true);
    ui->Shot1->hide();
    st.iSightsLocked = 0;
    ui->lblAtWhatRange->setText(atWhatRangeText(ui->txtTargetRange->text(), st.sRangeUnitName));
    btnQuarnClick();
}
