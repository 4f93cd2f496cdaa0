// The one converter of control texts, with any text in the C and a comma locale: it
// returns a number or raises the platform's conversion message, and what it returns
// keeps its promises (whole numbers round-trip, decimals are zero or normal doubles
// and never come from "inf", "nan" or group separators, an F4 is the decimal rounded).
#include "FuzzCheck.h"

#include "Errors.h"
#include "TextNumber.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>

namespace {

bool hasLetterOtherThanExponent(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter() && c != QLatin1Char('e') && c != QLatin1Char('E'))
            return true;
    return false;
}

void checkDecimal(const QString& text, const QLocale& locale) {
    double value = 0;
    try {
        value = textnum::toFloat(text, locale);
    } catch (const ConversionError& e) {
        FUZZ_CHECK(e.target() == ConversionError::Target::Float);
        return;
    }
    FUZZ_CHECK(value == 0 || std::isnormal(value));
    FUZZ_CHECK(!hasLetterOtherThanExponent(text));
    FUZZ_CHECK(!text.contains(locale.groupSeparator()) ||
               locale.groupSeparator() == locale.decimalPoint());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const std::int32_t whole = textnum::toInt(text);
        FUZZ_CHECK(textnum::toInt(QString::number(whole)) == whole);
        FUZZ_CHECK(!text.contains(QLatin1Char('.')) && !hasLetterOtherThanExponent(text));
    } catch (const ConversionError& e) {
        FUZZ_CHECK(e.target() == ConversionError::Target::Integer);
    }

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    checkDecimal(text, c);
    checkDecimal(text, german);

    QLocale::setDefault(c);
    try {
        const Number f4 = textnum::toF4(text);
        const double value = textnum::toFloat(text);
        FUZZ_CHECK(f4.isF4());
        FUZZ_CHECK(std::fabs(f4.toDouble() - value) <= 0.00005 + std::fabs(value) * 1e-15);
    } catch (const ConversionError&) {
    }
    return 0;
}
