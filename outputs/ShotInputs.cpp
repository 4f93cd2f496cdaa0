#include "outputs/ShotInputs.h"

#include "app/AtmosphericConditions.h"
#include "app/MainWindow.h"
#include "app/Windows.h"

#include "Errors.h"
#include "TextNumber.h"

namespace {

constexpr std::int32_t kMinZeroRange = 1;
constexpr std::int32_t kMaxZeroRange = 2500;
constexpr std::int32_t kMaxFiringAngle = 90;

const Ui_TfrmMainWindow& mainFields() {
    return *forms().frmMainWindow->ui;
}

// A whole number within [low, high] as the main calculation checks it: an empty text
// fails like a number out of range, any other non-number raises the conversion message.
std::int32_t checkedWholeNumber(const QString& text, std::int32_t low, std::int32_t high,
                                const QString& message) {
    if (text.isEmpty())
        throw QuarnError(message);
    const std::int32_t value = textnum::toInt(text);
    if (value < low || value > high)
        throw QuarnError(message);
    return value;
}

} // namespace

ShotConditions ShotConditions::capture() {
    const auto& atmosphere = *forms().frmAtmosphere->ui;
    const ShotStore& st = store();
    ShotConditions c;
    c.temperature = I(textnum::toInt(atmosphere.txtTemperature->text()));
    c.altitude = I(textnum::toInt(atmosphere.txtAltitude->text()));
    c.pressure = D(textnum::toFloat(atmosphere.txtpressure->text()));
    c.humidity = I(textnum::toInt(atmosphere.txtHumidity->text()));
    c.windSpeed = I(textnum::toInt(atmosphere.txtwindspeed->text()));
    c.windDirection = textnum::toInt(atmosphere.txtWindDirection->text());

    c.firingAngle =
        checkedWholeNumber(mainFields().txtFiringAngle->text(), -kMaxFiringAngle, kMaxFiringAngle,
                           QStringLiteral("Enter Firing Angle between 0 and 90 degrees"));

    // Neither is a field of the main window: the load window and the range-unit menus
    // keep them in the store.
    c.dragFunction = st.iDragFunction;
    c.rangeUnitFactor = st.vRangeUnitFactor;
    c.targetSpeed = st.vTargetSpeedSetting;
    return c;
}

void ShotConditions::apply() const {
    ShotStore& st = store();
    st.vTemperature = temperature;
    st.vAltitude = altitude;
    st.vPressure = pressure;
    st.vHumidity = humidity;
    st.vWindSpeed = windSpeed;
    st.iWindDirection = windDirection;
    st.iFiringAngle = firingAngle;
    st.iDragFunction = dragFunction;
    st.vRangeUnitFactor = rangeUnitFactor;
    st.vTargetSpeed = targetSpeed;
}

LoadInputs LoadInputs::captureMainWindow() {
    const auto& f = mainFields();
    LoadInputs load;
    load.muzzleVelocity = textnum::toInt(f.txtmuzzlevelocity->text());
    load.ballisticCoefficient = D(textnum::toFloat(f.txtballisticcoefficient->text()));
    // The zero range divides the elevation at the zero: 0 must never reach the engine.
    load.zeroRange = checkedWholeNumber(f.txtZeroRange->text(), kMinZeroRange, kMaxZeroRange,
                                        QStringLiteral("Enter Zero Range between 1 and 2500 ") +
                                            store().sRangeUnitName);
    load.bulletWeight = textnum::toInt(f.txtbulletweight->text());
    load.sightHeight = D(textnum::toFloat(f.txtsightheight->text()));
    return load;
}

void LoadInputs::apply() const {
    ShotStore& st = store();
    st.iMuzzleVelocity = muzzleVelocity;
    st.vBallisticCoefficient = ballisticCoefficient;
    st.iZeroRange = zeroRange;
    st.iBulletWeight = bulletWeight;
    st.vSightHeight = sightHeight;
}

MainShotInputs MainShotInputs::capture() {
    // The load first: its fields are the ones a user edits in the main window.
    LoadInputs load = LoadInputs::captureMainWindow();
    return {ShotConditions::capture(), load};
}

void MainShotInputs::apply() const {
    conditions.apply();
    load.apply();
}

QString unreachableRangeMessage(const QuarnError& failure, std::int32_t failedRange,
                                std::int32_t lastRange, const QString& what) {
    const QString unit = store().sRangeUnitName;
    const QString ends =
        QStringLiteral("The %1 ends at %2 %3.").arg(what, textnum::toText(I(lastRange)), unit);
    const auto* engine = dynamic_cast<const BallisticsError*>(&failure);
    if (!engine || engine->reason() != BallisticsError::Reason::TargetOutOfRange)
        return failure.message() + QStringLiteral("\r\r") + ends;
    return QStringLiteral("Out of range: the bullet cannot reach %1 %2 with this load.\r\r")
               .arg(textnum::toText(I(failedRange)), unit) +
           ends;
}
