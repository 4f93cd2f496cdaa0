// The one formatter, with any number of any kind in every pattern and in the C and a
// comma locale: it never fails, its text reads back as the value rounded to the
// pattern's last place, and "####" is empty exactly for a value that rounds to 0.
#include "FuzzCheck.h"

#include "Number.h"
#include "TextNumber.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The value from the input: a kind byte, then the payload's bytes.
Number numberFrom(const std::uint8_t* data, std::size_t size) {
    std::uint8_t payload[8] = {};
    std::memcpy(payload, data + 1, std::min<std::size_t>(size - 1, sizeof payload));
    switch (data[0] % 3) {
    case 0: {
        std::int32_t i;
        std::memcpy(&i, payload, sizeof i);
        return I(i);
    }
    case 1: {
        double d;
        std::memcpy(&d, payload, sizeof d);
        return D(d);
    }
    default: {
        std::int64_t count;
        std::memcpy(&count, payload, sizeof count);
        return Number::fromCount(count);
    }
    }
}

// How far a text of `places` decimals may lie from the value: half the last place,
// and for a Double the 15 significant digits it is first reduced to.
double tolerance(Number value, int places) {
    const double half = 0.5 * std::pow(10.0, -places);
    const double significant =
        value.kind() == Kind::Double ? std::fabs(value.toDouble()) * 1e-14 : 0;
    return (half + significant) * (1 + 1e-12) + 1e-300;
}

void checkPattern(Number value, textnum::Pattern pattern, int places, const QLocale& locale) {
    const QString text = textnum::format(value, pattern, locale);
    // No promise beyond not failing: a value that is no number, and one so near the
    // largest double that its 15 significant digits round beyond it.
    if (!(std::fabs(value.toDouble()) < 1e300))
        return;
    if (pattern == textnum::Pattern::Whole && text.isEmpty()) {
        FUZZ_CHECK(std::fabs(value.toDouble()) <= tolerance(value, 0));
        return;
    }
    const double back = textnum::toFloat(text, locale);
    FUZZ_CHECK(std::fabs(back - value.toDouble()) <=
               tolerance(value, places) + std::fabs(back) * 1e-15);
    if (places > 0) {
        const auto separator = text.lastIndexOf(locale.decimalPoint());
        FUZZ_CHECK(separator >= 0 && text.size() - separator - 1 == places);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const Number value = numberFrom(data, size);
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        checkPattern(value, textnum::Pattern::Whole, 0, locale);
        checkPattern(value, textnum::Pattern::Fixed2, 2, locale);
        checkPattern(value, textnum::Pattern::Fixed3, 3, locale);
        checkPattern(value, textnum::Pattern::Units, 0, locale);
        const QString general = textnum::toText(value, locale);
        if (value.kind() != Kind::Double)
            FUZZ_CHECK(textnum::toFloat(general, locale) == value.toDouble() ||
                       std::fabs(textnum::toFloat(general, locale) - value.toDouble()) <=
                           std::fabs(value.toDouble()) * 1e-15);
    }
    return 0;
}
