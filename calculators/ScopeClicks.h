#pragma once
// Clicks to zero, free of widgets: the offset of a group from the aiming point, at
// a distance, turned into clicks of a scope whose click value is given in inches at
// 100 yards.

#include "Number.h"

#include <QString>

#include <cstdint>

// The click value of a yard scope is given for 100 yards; 100 metres need this much of
// it, 91.7 of the 100.
double clickBaseDistance(const QString& rangeUnitName);

// (base / distance) x (offset / clickValue), to the nearest whole click, halves to the
// even one. The offset is taken to four places first; the rest is real arithmetic.
// The distance must not be 0.
std::int32_t clicksToZero(double baseDistance, std::int32_t distance, Number offset,
                          Number clickValue);
