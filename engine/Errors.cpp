#include "Errors.h"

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
    return {};
}

QString ballisticsText(BallisticsError::Reason reason) {
    switch (reason) {
    case BallisticsError::Reason::MuzzleVelocity:
        return QStringLiteral("The muzzle velocity must be greater than 0.");
    case BallisticsError::Reason::BallisticCoeff:
        return QStringLiteral("The ballistic coefficient must be greater than 0 "
                              "(also after it is corrected for the air).");
    case BallisticsError::Reason::Pressure:
        return QStringLiteral("The barometric pressure must be greater than 0.");
    case BallisticsError::Reason::Altitude:
        return QStringLiteral("The altitude is too high: the air cannot be computed there.");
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
    }
    return {};
}

} // namespace

QuarnError::QuarnError(const QString& message) : std::runtime_error(message.toStdString()) {}

ConversionError::ConversionError(Target target, const QString& text)
    : QuarnError((target == Target::Integer
                      ? QStringLiteral("'%1' is not a valid integer value")
                      : QStringLiteral("'%1' is not a valid floating point value"))
                     .arg(text)),
      target_(target) {}

NumberError::NumberError(Reason reason) : QuarnError(numberText(reason)), reason_(reason) {}

BallisticsError::BallisticsError(Reason reason)
    : QuarnError(ballisticsText(reason)), reason_(reason) {}
