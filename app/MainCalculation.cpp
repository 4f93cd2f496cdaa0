// The main calculation of the main window: validate the three range and angle
// fields, read the 14 inputs into the store, make the zero call and the target call,
// then turn the outputs into display texts and show them.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AtmosphericConditions.h"
#include "InputChecks.h"
#include "SightCorrections.h"
#include "WindowRegistry.h"

#include "Ballistics.h"
#include "ShotStore.h"
#include "TextNumber.h"
#include "Ui.h"

void TfrmMainWindow::btnQuarnClick() {
    if (!validateRanges())
        return;
    enableAfterValidation();
    // Every failure past the range checks ends here, whatever refused: an input that is
    // not a number, the engine's limits, a range the bullet cannot reach. The fields may
    // already hold another load (My Loads, the optimiser), so no figure of the shot
    // before may stay under it.
    try {
        readInputs();
        ballistics::calculateWithElevation(textnum::toInt(ui->txtTargetRange->text()));
        storeDisplayTexts();
        showResults();
    } catch (...) {
        withdrawShot();
        throw;
    }
}

bool TfrmMainWindow::validateRanges() {
    return checkTargetRange() && checkZeroRange() && checkFiringAngle();
}

bool TfrmMainWindow::checkTargetRange() {
    if (wholeNumberWithin(ui->txtTargetRange->text(), kMinShotRange, kMaxShotRange))
        return true;
    rejectInput(shotRangeRefusal(QStringLiteral("Target Range"), store().sRangeUnitName),
                ui->txtTargetRange);
    return false;
}

bool TfrmMainWindow::checkZeroRange() {
    if (wholeNumberWithin(ui->txtZeroRange->text(), kMinShotRange, kMaxShotRange))
        return true;
    rejectInput(shotRangeRefusal(QStringLiteral("Zero Range"), store().sRangeUnitName),
                ui->txtZeroRange);
    return false;
}

bool TfrmMainWindow::checkFiringAngle() {
    if (wholeNumberWithin(ui->txtFiringAngle->text(), -kMaxFiringAngle, kMaxFiringAngle))
        return true;
    rejectInput(firingAngleRefusal(), ui->txtFiringAngle);
    return false;
}

void TfrmMainWindow::rejectInput(const QString& message, QWidget* field) {
    uiService().showMessage(message);
    ui->mnuCalculate->setEnabled(false);
    ui->mnuMetres->setEnabled(false);
    ui->mnuYards->setEnabled(false);
    field->setFocus();
}

// A rejected input disables the "Calculate" menu and the range units; they come back
// as soon as the inputs pass again ("Calculate" stays off while sights are locked).
void TfrmMainWindow::enableAfterValidation() {
    ui->mnuMetres->setEnabled(true);
    ui->mnuYards->setEnabled(true);
    if (store().iSightsLocked != 1)
        ui->mnuCalculate->setEnabled(true);
}

void TfrmMainWindow::readInputs() {
    ShotStore& st = store();
    using A = TfrmAtmosphere::Field;
    const TfrmAtmosphere& atmosphere = *windowRegistry().frmAtmosphere;
    st.vTemperature = I(textnum::toInt(atmosphere.fieldText(A::Temperature)));
    st.vAltitude = I(textnum::toInt(atmosphere.fieldText(A::Altitude)));
    st.vPressure = D(textnum::toFloat(atmosphere.fieldText(A::Pressure)));
    st.vHumidity = I(textnum::toInt(atmosphere.fieldText(A::Humidity)));
    st.vWindSpeed = I(textnum::toInt(atmosphere.fieldText(A::WindSpeed)));
    st.iWindDirection = textnum::toInt(atmosphere.fieldText(A::WindDirection));
    st.iMuzzleVelocity = textnum::toInt(ui->txtmuzzlevelocity->text());
    st.vBallisticCoefficient = D(textnum::toFloat(ui->txtballisticcoefficient->text()));
    st.iTargetRange = textnum::toInt(ui->txtTargetRange->text());
    st.iZeroRange = textnum::toInt(ui->txtZeroRange->text());
    st.iBulletWeight = textnum::toInt(ui->txtbulletweight->text());
    st.vSightHeight = D(textnum::toFloat(ui->txtsightheight->text()));
    st.iFiringAngle = textnum::toInt(ui->txtFiringAngle->text());
    st.vTargetSpeed = st.vTargetSpeedSetting;
}

void TfrmMainWindow::storeDisplayTexts() {
    ShotStore& st = store();
    const auto toText = [](Tagged& variable, textnum::Pattern pattern) {
        variable = Tagged::text(textnum::format(variable.num(), pattern));
    };
    toText(st.vVelocityAtRange, textnum::Pattern::Whole);
    toText(st.vEnergyAtRange, textnum::Pattern::Whole);
    toText(st.vDropAtRange, textnum::Pattern::Fixed2);
    toText(st.vBulletPath, textnum::Pattern::Fixed2);
    toText(st.vLeadInches, textnum::Pattern::Fixed2);
    toText(st.vWindDrift, textnum::Pattern::Fixed2);
    sLastPathText = st.vBulletPath.str();
}

void TfrmMainWindow::showResults() {
    const ShotStore& st = store();
    ShotPosition();
    if (ui->mnuShowWindDrift->isChecked())
        WindDriftPosition();
    ElevationAdjustments();

    ui->lblShowVel->setText(st.vVelocityAtRange.str());
    ui->lblShowEnergy->setText(st.vEnergyAtRange.str());
    ui->lblShowDrift->setText(st.vWindDrift.str());
    ui->lblShowLead->setText(st.vLeadInches.str());

    // The next range can be typed straight over the last one.
    ui->txtTargetRange->setFocus();
    ui->txtTargetRange->setSelection(0, static_cast<int>(ui->txtTargetRange->text().size()));

    ui->lblAtWhatRange->setText(atWhatRangeText(ui->txtTargetRange->text(), st.sRangeUnitName));
    if (st.iSightsLocked == 1)
        return; // the lock-in sentence stays
    showSightSentence();
}

// The range caption and a lock-in sentence stay: they name the range asked for and the
// sighting kept, not a figure of the failed shot.
void TfrmMainWindow::withdrawShot() {
    for (QLabel* figure : {ui->lblShowVel, ui->lblShowEnergy, ui->lblShowDrift, ui->lblShowLead})
        figure->clear();
    withdrawTargetPicture();
    sLastPathText.clear();
    if (store().iSightsLocked != 1)
        ui->lblSetSights->clear();
}

void TfrmMainWindow::showSightSentence() {
    ShotStore& st = store();
    const QString target = ui->txtTargetRange->text();
    const QString zero = ui->txtZeroRange->text();
    st.sHighLow = sightWord(sLastPathText, target, zero);
    ui->lblSetSights->setText(
        sightSentence(sLastPathText, st.sHighLow, target, zero, st.sRangeUnitName));
}

void TfrmMainWindow::FormActivate() {
    ShotStore& st = store();
    if (!st.bRecalcOnActivate)
        return;
    // Cleared first: a calculation that fails must not come back with every
    // activation, and its message box itself would activate the window again.
    st.bRecalcOnActivate = false;
    btnQuarnClick();
}
