#pragma once
// Every failure the user can meet is one of these exceptions. Handlers let them
// travel to the guard around the window's event handler, which shows what() as a
// message; the texts themselves live in Errors.cpp.

#include <QString>
#include <stdexcept>

class QuarnError : public std::runtime_error {
public:
    explicit QuarnError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// A control's text is not the number its field needs.
class ConversionError : public QuarnError {
public:
    enum class Target { Integer, Float };
    ConversionError(Target target, const QString& text);
    Target target() const { return target_; }

private:
    Target target_;
};

// Division by zero or a value outside the range of its number kind.
class NumberError : public QuarnError {
public:
    enum class Reason { DivisionByZero, Overflow, InvalidOperation };
    explicit NumberError(Reason reason);
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// The trajectory engine refused its inputs or could not fly the shot.
class BallisticsError : public QuarnError {
public:
    enum class Reason {
        // An input outside the range the engine computes; ShotChecks.h gives each range.
        MuzzleVelocity,
        BallisticCoeff, // also a coefficient that the air correction takes to 0
        BulletWeight,
        SightHeight,
        FiringAngle,
        TargetRange,
        ZeroRange,
        RangeUnitFactor,
        Temperature,
        Altitude,
        Pressure,
        Humidity,
        WindSpeed,
        WindDirection,
        TargetSpeed,
        // The shot itself.
        Atmosphere,       // the air terms divide by zero or overflow
        ZeroOutOfRange,   // no bore angle brings the bullet back to the zero range
        TargetOutOfRange, // the bullet stops, turns back or takes too long
    };
    explicit BallisticsError(Reason reason);
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};
