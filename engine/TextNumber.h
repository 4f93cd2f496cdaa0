#pragma once
// The one place where control texts become numbers and numbers become display
// texts. Windows never parse or format numbers on their own.
//
// Parsing is strict and follows the user's locale (QLocale()): a whole-number field
// takes an optional sign and digits that fit 32 bits; a decimal field takes the
// locale's decimal separator and an optional exponent; group separators, "inf" and
// "nan" are refused, and so is every value outside the normal doubles (beyond
// 1.797e308, or not zero and below 2.2250738585072014e-308 in magnitude). A refused text raises
// ConversionError with the platform's message ("'%s' is not a valid integer value" / "... floating
// point value").
//
// Formatting implements the display patterns "####", "0.00", "0.000" and "0", and
// the graph's "#", "#.0", "#.#0", "#.##0" and "0.0": a Double is first turned into its
// 15-significant-digit text, an F4 is taken exactly, and the decimal text is then
// rounded to the pattern's last place with an exact half going away from zero. A '0'
// in a pattern is a digit always shown, a '#' one shown only where it is significant
// ("#.0" shows 0.5 as ".5", "####" shows 0 as ""). No group separators, ever.

#include "Number.h"

#include <QString>

class QLocale;

namespace textnum {

std::int32_t toInt(const QString& text);
double toFloat(const QString& text);
double toFloat(const QString& text, const QLocale& locale);
// A decimal text as an F4, rounded half to even at the fifth place.
Number toF4(const QString& text);

enum class Pattern { Whole, Fixed2, Fixed3, Units }; // "####", "0.00", "0.000", "0"

QString format(Number value, Pattern pattern);
QString format(Number value, Pattern pattern, const QLocale& locale);
// Named by the pattern text the windows describe.
QString format(Number value, const char* pattern);
QString format(Number value, QStringView pattern, const QLocale& locale);

// The general text of a number, as a value shown without a pattern: Integers in
// full, F4 exactly without trailing zeros, Doubles to 15 significant digits.
QString toText(Number value);
QString toText(Number value, const QLocale& locale);

} // namespace textnum
