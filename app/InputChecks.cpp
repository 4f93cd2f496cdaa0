/*
 * Implements the range tests and their refusal texts. wholeNumberWithin lets conversion errors
 * escape to its caller. The two Accepted forms catch ConversionError and answer false, so no
 * conversion message appears.
 */
#include "InputChecks.h"

#include "Errors.h"
#include "Number.h"
#include "TextNumber.h"

bool wholeNumberWithin(const QString& text, std::int32_t low, std::int32_t high) {
    // An empty text is refused before conversion, so it never raises a conversion error.
    if (text.isEmpty())
        return false;
    const std::int32_t value = textnum::toInt(text);
    return value >= low && value <= high;
}

QString rangeRefusal(const QString& what, double low, double high, const QString& unit) {
    const QString refusal = QStringLiteral("Enter %1 between %2 and %3")
                                .arg(what, textnum::toText(D(low)), textnum::toText(D(high)));
    // An empty unit adds no trailing blank: the humidity check gives "Enter Humidity between 0 and
    // 100".
    return unit.isEmpty() ? refusal : refusal + QLatin1Char(' ') + unit;
}

QString shotRangeRefusal(const QString& what, const QString& unitName) {
    return rangeRefusal(what, kMinShotRange, kMaxShotRange, unitName);
}

QString firingAngleRefusal() {
    return rangeRefusal(QStringLiteral("Firing Angle"), -kMaxFiringAngle, kMaxFiringAngle,
                        QStringLiteral("degrees"));
}

bool wholeNumberAccepted(const QString& text, std::int32_t low, std::int32_t high) {
    try {
        return wholeNumberWithin(text, low, high);
    } catch (const ConversionError&) {
        return false;
    }
}

bool decimalAccepted(const QString& text, double low, double high) {
    try {
        const double value = textnum::toFloat(text);
        return value >= low && value <= high;
    } catch (const ConversionError&) {
        return false;
    }
}
