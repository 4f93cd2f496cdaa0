#include "InputChecks.h"

#include "Errors.h"
#include "TextNumber.h"

bool wholeNumberWithin(const QString& text, std::int32_t low, std::int32_t high) {
    if (text.isEmpty())
        return false;
    const std::int32_t value = textnum::toInt(text);
    return value >= low && value <= high;
}

QString shotRangeRefusal(const QString& what, const QString& unitName) {
    const QString refusal =
        QStringLiteral("Enter %1 between %2 and %3")
            .arg(what, QString::number(kMinShotRange), QString::number(kMaxShotRange));
    return unitName.isEmpty() ? refusal : refusal + QLatin1Char(' ') + unitName;
}

QString firingAngleRefusal() {
    return QStringLiteral("Enter Firing Angle between %1 and %2 degrees")
        .arg(QString::number(-kMaxFiringAngle), QString::number(kMaxFiringAngle));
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
