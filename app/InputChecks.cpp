#include "InputChecks.h"

#include "Errors.h"
#include "TextNumber.h"

bool wholeNumberWithin(const QString& text, std::int32_t low, std::int32_t high) {
    if (text.isEmpty())
        return false;
    const std::int32_t value = textnum::toInt(text);
    return value >= low && value <= high;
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
