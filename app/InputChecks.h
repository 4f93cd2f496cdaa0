#pragma once
// The number range tests of the windows' input checks, and the limits of the ranges
// and firing angle of a shot (the main calculation, the inputs the report and graph
// take from the main window, and the comparison's ranges).

#include <QString>

#include <cstdint>

// False for an empty text or a number outside low..high; a text that is not a whole
// number at all raises the platform's conversion message (ConversionError).
bool wholeNumberWithin(const QString& text, std::int32_t low, std::int32_t high);

// The same tests without a message: false for an empty text, a text that is not a
// number of the field's kind, or a value outside low..high. For values that come
// from elsewhere than the field (the saved state) and must pass its check.
bool wholeNumberAccepted(const QString& text, std::int32_t low, std::int32_t high);
bool decimalAccepted(const QString& text, double low, double high);

inline constexpr std::int32_t kMinShotRange = 1;
inline constexpr std::int32_t kMaxShotRange = 2500;
inline constexpr std::int32_t kMaxFiringAngle = 90;

// The refusal of a range check, written from the limits the check applies so that the
// two cannot differ: "Enter " + what + " between " + low + " and " + high, then a blank
// and the unit when there is one. The limits are written as the user types numbers
// (the locale's decimal point, no grouping): "Enter Powder charge between 0.1 and 2000
// grains".
QString rangeRefusal(const QString& what, double low, double high, const QString& unit = {});

// The refusals of the shot's checks: "Enter Target Range between 1 and 2500 Yards" for
// `what` = "Target Range" and the range unit's name (the comparison's has none), and
// "Enter Firing Angle between -90 and 90 degrees".
QString shotRangeRefusal(const QString& what, const QString& unitName = {});
QString firingAngleRefusal();

// The muzzle velocities a load, a comparison slot and the calculators accept (ft/s).
inline constexpr std::int32_t kMinMuzzleVelocity = 300;
inline constexpr std::int32_t kMaxMuzzleVelocity = 4500;
