#include "InputChecks.h"

#include "TextNumber.h"

bool wholeNumberWithin(const QString& text, std::int32_t low, std::int32_t high) {
    if (text.isEmpty())
        return false;
    const std::int32_t value = textnum::toInt(text);
    return value >= low && value <= high;
}
