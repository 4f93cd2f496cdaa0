#pragma once
// The whole-number range test of the windows' input checks.

#include <QString>

#include <cstdint>

// False for an empty text or a number outside low..high; a text that is not a whole
// number at all raises the platform's conversion message (ConversionError).
bool wholeNumberWithin(const QString& text, std::int32_t low, std::int32_t high);
