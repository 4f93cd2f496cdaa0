/*
 * Builds the message text of the engine's exceptions. QuarnError keeps a message as a
 * std::runtime_error, and each subclass composes its text in its constructor before passing it up.
 * ConversionError quotes the rejected text, cut to a short head. NumberError maps its reason to a
 * fixed sentence. BallisticsError first looks for an input message filled with that input's range
 * from ShotChecks, then falls back to fixed texts for failures that are not a single input's.
 */
#include "Errors.h"

#include "ShotChecks.h"

namespace {

QString numberText(NumberError::Reason reason) {
    switch (reason) {
    case NumberError::Reason::DivisionByZero:
        return QStringLiteral("Division by zero");
    case NumberError::Reason::Overflow:
        return QStringLiteral("Numeric overflow");
    case NumberError::Reason::InvalidOperation:
        return QStringLiteral("Invalid floating point operation");
    }
    // A value outside the three enumerators gives an empty message.
    return {};
}

// The range message of each engine input: %1 is the low end of its range, %2 the
// high end (ShotChecks.h).
struct InputText {
    BallisticsError::Reason input;
    const char* text;
};

// Lookup is linear, so order does not matter. Each reason listed here must have a range in
// shotInputRange, because ballisticsText reads it without a check.
constexpr InputText kInputTexts[] = {
    {BallisticsError::Reason::MuzzleVelocity, "The muzzle velocity must be greater than %1."},
    {BallisticsError::Reason::BallisticCoeff,
     "The ballistic coefficient must be greater than %1 (also after it is corrected for the air) "
     "and at most %2."},
    {BallisticsError::Reason::BulletWeight, "The bullet weight must be between %1 and %2 grains."},
    {BallisticsError::Reason::SightHeight, "The sight height must be between %1 and %2 inches."},
    {BallisticsError::Reason::FiringAngle, "The firing angle must be between %1 and %2 degrees."},
    {BallisticsError::Reason::TargetRange,
     "The target range must be between %1 and %2 yards or metres."},
    {BallisticsError::Reason::ZeroRange,
     "The zero range must be between %1 and %2 yards or metres."},
    {BallisticsError::Reason::RangeUnitFactor,
     "The range unit factor must be between %1 and %2 yards per unit."},
    {BallisticsError::Reason::Temperature,
     "The temperature must be between %1 and %2 degrees fahrenheit."},
    {BallisticsError::Reason::Altitude, "The altitude must be between %1 and %2 feet."},
    {BallisticsError::Reason::Pressure, "The barometric pressure must be between %1 and %2 In Hg."},
    {BallisticsError::Reason::Humidity, "The humidity must be between %1 and %2 percent."},
    {BallisticsError::Reason::WindSpeed, "The wind speed must be between %1 and %2 Mph."},
    {BallisticsError::Reason::WindDirection,
     "The wind direction must be between %1 and %2 degrees."},
    {BallisticsError::Reason::TargetSpeed,
     "The moving target speed must be between %1 and %2 ft/s."},
};

// 12 significant digits in 'g' form print a limit like 0.1 as "0.1" and 1000000 as "1000000", with
// no trailing zeros or float noise.
QString limitText(double limit) {
    return QString::number(limit, 'g', 12);
}

QString ballisticsText(BallisticsError::Reason reason) {
    for (const InputText& input : kInputTexts) {
        if (input.input != reason)
            continue;
        const ShotInputRange* range = shotInputRange(reason);
        QString text = QString::fromLatin1(input.text).arg(limitText(range->low));
        // When an input has no upper limit, the second arg is never applied, so that input's text
        // should use only %1.
        if (range->high != kNoUpperLimit)
            text = text.arg(limitText(range->high));
        return text;
    }
    switch (reason) {
    case BallisticsError::Reason::Atmosphere:
        return QStringLiteral("The atmospheric conditions cannot be computed: "
                              "check temperature, pressure, humidity and altitude.");
    case BallisticsError::Reason::ZeroOutOfRange:
        return QStringLiteral("Out of range: the bullet cannot reach the zero range with this "
                              "load.\r\rCheck the zero range, the muzzle velocity and the "
                              "ballistic coefficient.");
    case BallisticsError::Reason::TargetOutOfRange:
        return QStringLiteral("Out of range: the bullet cannot reach this range with this "
                              "load.\r\rCheck the ranges, the firing angle, the muzzle velocity "
                              "and the ballistic coefficient.");
    // Any reason that is neither an input nor one of the three out-of-range or atmosphere failures
    // gets an empty message.
    default:
        return {};
    }
}

// A message names a bad value by its head: a value of a million characters, saved in
// a file or pasted, would otherwise fill the message box and stall its layout.
constexpr qsizetype kShownValueHead = 40;

QString shownValue(const QString& text) {
    if (text.size() <= kShownValueHead)
        return text;
    // For example, a 41-character value is shown as its first 40 characters followed by "...",
    // while a 40-character value is shown whole.
    return text.left(kShownValueHead) + QStringLiteral("...");
}

} // namespace

// The Qt text becomes the std::string that what() returns.
QuarnError::QuarnError(const QString& message) : std::runtime_error(message.toStdString()) {}

// The target only picks the wording; the quoted value goes through shownValue either way.
ConversionError::ConversionError(Target target, const QString& text)
    : QuarnError((target == Target::Integer
                      ? QStringLiteral("'%1' is not a valid integer value")
                      : QStringLiteral("'%1' is not a valid floating point value"))
                     .arg(shownValue(text))),
      target_(target) {}

NumberError::NumberError(Reason reason) : QuarnError(numberText(reason)), reason_(reason) {}

BallisticsError::BallisticsError(Reason reason)
    : QuarnError(ballisticsText(reason)), reason_(reason) {}
