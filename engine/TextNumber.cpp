/*
 * Converts between control texts and Number values. For parsing, cForm rewrites a locale text into
 * C form (or refuses it), and from_chars then reads that form. For output, each Number becomes a
 * Decimal (a digit string plus a point position), roundTo cuts it to a place, and fixedText lays
 * it out. format takes its decimal count from a digit pattern; toText chooses between fixed and E
 * notation.
 */
#include "TextNumber.h"

#include "Errors.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

namespace textnum {
namespace {

// value = 0.d1d2d3... * 10^point, digits without leading zeros ("" for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Leading zeros are dropped and the point moved down by their count, so the value is unchanged:
// "0012300" with point 5 becomes "123" with point 3, which is 123. Trailing zeros go without
// touching the point. All zeros give empty digits and point 0, the only form of zero.
void trimZeros(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// The sign comes in separately and the text's '-' is stripped. Example: count 12345 with 4 places
// gives digits "12345" and point 1, which is 1.2345.
Decimal fromWhole(std::int64_t magnitudeSource, bool negative, int places) {
    Decimal d;
    d.negative = negative;
    std::string s = std::to_string(magnitudeSource);
    if (!s.empty() && s[0] == '-')
        s.erase(0, 1);
    d.digits = s;
    d.point = static_cast<int>(s.size()) - places;
    trimZeros(d);
    return d;
}

Decimal toDecimal(Number value) {
    switch (value.kind()) {
    case Kind::Integer:
        return fromWhole(value.intValue(), value.intValue() < 0, 0);
    case Kind::F4:
        return fromWhole(value.count(), value.count() < 0, 4);
    case Kind::Double: {
        const double v = value.doubleValue();
        Decimal d;
        // A non-finite Double yields the zero Decimal.
        if (!std::isfinite(v))
            return d;
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.14e", v); // 15 significant digits
        std::string s(buf);
        d.negative = s[0] == '-';
        if (d.negative)
            s.erase(0, 1);
        const auto e = s.find('e');
        const int exponent = std::stoi(s.substr(e + 1));
        // "1.23450000000000e+02" gives digits "123450000000000" and point 3, trimmed to "12345",
        // which is 123.45.
        d.digits = s.substr(0, 1) + s.substr(2, e - 2);
        d.point = exponent + 1;
        trimZeros(d);
        return d;
    }
    }
    return {};
}

// Rounds to `places` decimals, an exact half going away from zero.
void roundTo(Decimal& d, int places) {
    // keep is how many digits stay. For 1.2345 (digits "12345", point 1) at 2 places, keep is 3;
    // the cut digit '4' rounds down, leaving 1.23.
    const int keep = d.point + places;
    // The value already has no more decimals than places.
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // The first digit lies below the place after the cut, so the value is under half a unit and
    // rounds to zero.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    // The carry turns trailing 9s into 0s. For 0.9995 at 3 places, "999" becomes "000", then '1'
    // is inserted and the point raised, giving 1. With keep 0, 0.6 at 0 places becomes 1 the same
    // way.
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    trimZeros(d);
}

// No rounding happens here, so callers round first. Whole digits past the end of the string are
// padded with '0'. Fraction indices below 0 are leading zeros: 0.05 (digits "5", point -1) at 2
// places gives "0.05".
QString fixedText(const Decimal& d, int places, const QLocale& locale) {
    std::string whole, fraction;
    for (int i = 0; i < d.point; ++i)
        whole += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    if (whole.empty())
        whole = "0";
    for (int i = 0; i < places; ++i) {
        const int at = d.point + i;
        fraction += (at >= 0 && at < static_cast<int>(d.digits.size())) ? d.digits[at] : '0';
    }
    QString text = QString::fromLatin1(whole);
    if (places > 0)
        text += locale.decimalPoint() + QString::fromLatin1(fraction);
    // A value that rounded to zero shows no minus sign.
    if (d.negative && !d.digits.empty())
        text.prepend(QLatin1Char('-'));
    return text;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Strict grammar: [sign] digits [sep digits] [e [sign] digits], at least one
// mantissa digit. Returns the text in C form, or an empty string when refused.
std::string cForm(const QString& text, const QLocale& locale) {
    // The locale's separator, which may be several characters, is written out as '.', so
    // from_chars sees C form.
    const QString t = text.trimmed();
    const QString sep = locale.decimalPoint();
    std::string out;
    int i = 0;
    const int n = static_cast<int>(t.size());
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        out += static_cast<char>(t[i++].toLatin1());
    int mantissaDigits = 0;
    while (i < n && isDigit(t[i])) {
        out += static_cast<char>(t[i++].toLatin1());
        ++mantissaDigits;
    }
    if (i < n && t.mid(i, sep.size()) == sep) {
        i += static_cast<int>(sep.size());
        out += '.';
        while (i < n && isDigit(t[i])) {
            out += static_cast<char>(t[i++].toLatin1());
            ++mantissaDigits;
        }
    }
    // A sign or separator without digits, such as "-" or ".", is refused.
    if (mantissaDigits == 0)
        return {};
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            out += static_cast<char>(t[i++].toLatin1());
        int expDigits = 0;
        while (i < n && isDigit(t[i])) {
            out += static_cast<char>(t[i++].toLatin1());
            ++expDigits;
        }
        if (expDigits == 0)
            return {};
    }
    // Any trailing character, such as a group separator or a letter, refuses the whole text.
    if (i != n)
        return {};
    return out;
}

// A pattern of digit placeholders: '0' a digit that is always shown, '#' a digit shown
// only where it is significant, and one '.' before the decimals.
struct DigitPattern {
    bool leadingZero = false; // a '0' before the point: "0.5", not ".5"
    int minPlaces = 0;        // decimals up to the last '0' after the point
    int maxPlaces = 0;        // every placeholder after the point
};

// For "#.##0", whole "#" gives no leading zero, and decimals "##0" give minPlaces 3 and maxPlaces
// 3. A '#' before the last '0' still counts as shown. Each '0' raises both counts, so minPlaces
// never exceeds maxPlaces. Without a '.', both are 0.
DigitPattern parsePattern(QStringView pattern) {
    DigitPattern p;
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? pattern : pattern.first(point);
    const QStringView decimals = point < 0 ? QStringView() : pattern.sliced(point + 1);
    p.leadingZero = whole.contains(QLatin1Char('0'));
    for (qsizetype i = 0; i < decimals.size(); ++i) {
        if (decimals[i] == QLatin1Char('0'))
            p.minPlaces = static_cast<int>(i) + 1;
        if (decimals[i] == QLatin1Char('0') || decimals[i] == QLatin1Char('#'))
            ++p.maxPlaces;
    }
    return p;
}

QStringView patternText(Pattern p) {
    switch (p) {
    case Pattern::Whole:
        return u"####";
    case Pattern::Fixed2:
        return u"0.00";
    case Pattern::Fixed3:
        return u"0.000";
    case Pattern::Units:
        return u"0";
    }
    // Reached only by a value outside the enumerators.
    return u"0";
}

} // namespace

std::int32_t toInt(const QString& text) {
    const QString t = text.trimmed();
    const std::string s = t.toStdString();
    const char* b = s.data();
    const char* e = b + s.size();
    // One '+' is skipped because from_chars does not accept it. The check below then requires a
    // digit, or a '-' followed by a digit, so a bare "-" or an inner space is refused.
    if (b != e && *b == '+')
        ++b;
    bool ok =
        b != e && (std::isdigit(static_cast<unsigned char>(*b)) ||
                   (*b == '-' && b + 1 != e && std::isdigit(static_cast<unsigned char>(b[1]))));
    std::int32_t value = 0;
    if (ok) {
        const auto [ptr, ec] = std::from_chars(b, e, value);
        ok = ec == std::errc() && ptr == e;
    }
    // After skipping '+', "+-5" would read as -5, so a '+' directly followed by '-' is refused
    // here. Values that do not fit 32 bits fail in from_chars with an out-of-range error.
    if (!ok || (s.size() > 1 && s[0] == '+' && s[1] == '-'))
        throw ConversionError(ConversionError::Target::Integer, text);
    return value;
}

double toFloat(const QString& text) {
    return toFloat(text, QLocale());
}

double toFloat(const QString& text, const QLocale& locale) {
    std::string s = cForm(text, locale);
    // from_chars does not accept a leading '+'.
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    double value = 0;
    bool ok = !s.empty();
    if (ok) {
        const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // Only zero and normal doubles: a text too small for a normal double is
        // refused like one too large, whether it would round to a subnormal or to 0.
        ok =
            ec == std::errc() && ptr == s.data() + s.size() && (value == 0 || std::isnormal(value));
    }
    if (!ok)
        throw ConversionError(ConversionError::Target::Float, text);
    return value;
}

Number toF4(const QString& text) {
    const double v = toFloat(text);
    // Whatever NumberError Number::f4 raises for the parsed double is reported as a Float
    // conversion error on the original text.
    try {
        return Number::f4(v);
    } catch (const NumberError&) {
        throw ConversionError(ConversionError::Target::Float, text);
    }
}

QString format(Number value, Pattern pattern) {
    return format(value, patternText(pattern), QLocale());
}

QString format(Number value, Pattern pattern, const QLocale& locale) {
    return format(value, patternText(pattern), locale);
}

QString format(Number value, const char* pattern) {
    return format(value, QString::fromLatin1(pattern), QLocale());
}

QString format(Number value, QStringView pattern, const QLocale& locale) {
    const DigitPattern p = parsePattern(pattern);
    Decimal d = toDecimal(value);
    roundTo(d, p.maxPlaces);
    // Optional decimals show only as far as the value has digits there.
    const int significant = static_cast<int>(d.digits.size()) - d.point;
    const int places = std::clamp(significant, p.minPlaces, p.maxPlaces);
    QString text = fixedText(d, places, locale);
    if (!p.leadingZero) {
        // An optional whole digit: no "0" before the point, no text at all for zero.
        const qsizetype zero = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (text.mid(zero).startsWith(QLatin1Char('0')) &&
            (text.size() == zero + 1 || text.mid(zero + 1).startsWith(locale.decimalPoint())))
            text.remove(zero, 1);
    }
    return text;
}

QString toText(Number value) {
    return toText(value, QLocale());
}

QString toText(Number value, const QLocale& locale) {
    const Decimal d = toDecimal(value);
    // Zero, including a non-finite Double, is "0".
    if (d.digits.empty())
        return QStringLiteral("0");
    const int n = static_cast<int>(d.digits.size());
    // Integers and F4 are always fixed. A Double is fixed when point is from -4 to 15, which means
    // a magnitude from 1e-5 up to below 1e15.
    const bool fixed = value.kind() != Kind::Double || (d.point <= 15 && d.point > -5);
    if (fixed)
        return fixedText(d, std::max(0, n - d.point), locale);
    QString text = QString::fromLatin1(d.digits.substr(0, 1));
    if (n > 1)
        text += locale.decimalPoint() + QString::fromLatin1(d.digits.substr(1));
    // The Decimal is 0.d form while E text is d.ddd, hence point - 1. For 1.5e20, digits are "15"
    // and point 21, giving "1.5E20".
    text += QStringLiteral("E%1").arg(d.point - 1);
    if (d.negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace textnum
