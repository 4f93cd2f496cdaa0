/*
 * Reads the main window's fields and the atmosphere dialog's through the window registry into the
 * engine's input structures. Only the zero range and the firing angle pass a range check; every
 * other field goes straight through the text conversion. captureMainShot builds the load, then the
 * conditions, and replaces the conditions' stored firing angle with the main window's checked
 * field.
 */
#include "MainWindowInputs.h"

#include "AtmosphericConditions.h"
#include "InputChecks.h"
#include "MainWindow.h"
#include "WindowRegistry.h"

#include "Errors.h"
#include "TextNumber.h"

namespace {

// A whole number within [low, high] as the main calculation checks it: an empty text
// fails like a number out of range, any other non-number raises the conversion message.
std::int32_t checkedWholeNumber(const QString& text, std::int32_t low, std::int32_t high,
                                const QString& message) {
    if (!wholeNumberWithin(text, low, high))
        throw QuarnError(message);
    return textnum::toInt(text);
}

std::int32_t captureFiringAngle() {
    // The accepted range is symmetric: a negative angle down to -kMaxFiringAngle passes.
    return checkedWholeNumber(
        windowRegistry().frmMainWindow->fieldText(TfrmMainWindow::Field::FiringAngle),
        -kMaxFiringAngle, kMaxFiringAngle, firingAngleRefusal());
}

Atmosphere captureAir() {
    using A = TfrmAtmosphere::Field;
    const TfrmAtmosphere& atmosphere = *windowRegistry().frmAtmosphere;
    Atmosphere air;
    // Pressure alone is read as a fraction; the other four air fields are whole numbers, and none
    // of them is range-checked.
    air.temperature = I(textnum::toInt(atmosphere.fieldText(A::Temperature)));
    air.altitude = I(textnum::toInt(atmosphere.fieldText(A::Altitude)));
    air.pressure = D(textnum::toFloat(atmosphere.fieldText(A::Pressure)));
    air.humidity = I(textnum::toInt(atmosphere.fieldText(A::Humidity)));
    air.windSpeed = I(textnum::toInt(atmosphere.fieldText(A::WindSpeed)));
    return air;
}

LoadInputs captureMainLoad() {
    using F = TfrmMainWindow::Field;
    const TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    LoadInputs load;
    // Fields convert in this order, so the first bad one decides which message the user sees.
    load.muzzleVelocity = textnum::toInt(main.fieldText(F::MuzzleVelocity));
    load.ballisticCoefficient = D(textnum::toFloat(main.fieldText(F::BallisticCoefficient)));
    // The zero range divides the elevation at the zero: 0 must never reach the engine.
    load.zeroRange =
        checkedWholeNumber(main.fieldText(F::ZeroRange), kMinShotRange, kMaxShotRange,
                           shotRangeRefusal(QStringLiteral("Zero Range"), store().sRangeUnitName));
    load.bulletWeight = textnum::toInt(main.fieldText(F::BulletWeight));
    load.sightHeight = D(textnum::toFloat(main.fieldText(F::SightHeight)));
    return load;
}

} // namespace

ShotConditions captureAtmosphere() {
    ShotConditions c;
    c.air = captureAir();
    c.windDirection = textnum::toInt(
        windowRegistry().frmAtmosphere->fieldText(TfrmAtmosphere::Field::WindDirection));
    c.firingAngle = store().iFiringAngle;
    c.targetSpeed = store().vTargetSpeedSetting;
    return c;
}

MainShotInputs captureMainShot() {
    const LoadInputs load = captureMainLoad();
    ShotConditions conditions = captureAtmosphere();
    // Overrides the stored angle from captureAtmosphere, so a report or graph uses the field as it
    // reads now.
    conditions.firingAngle = captureFiringAngle();
    return {conditions, load,
            windowRegistry().frmMainWindow->fieldText(TfrmMainWindow::Field::LoadDescription)};
}
