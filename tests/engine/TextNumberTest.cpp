// The one converter and the one formatter, under a pinned locale.
#include "TextNumber.h"
#include "Errors.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets the default locale back to C after each test as well as before it.
// CommaLocaleUsesItsSeparatorBothWays sets it to German, and that must not leak into later tests.
class PinnedLocale : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

struct FormatCase {
    const char* name;
    Number value;
    textnum::Pattern pattern;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

using P = textnum::Pattern;
// Whole gives an empty string for zero and for anything that rounds to zero (0.4). Ties round away
// from zero on both signs: 1234.5 gives 1235 and -1234.5 gives -1235. The double 1.005 lies just
// below 1.005 in binary, yet Fixed2 must give "1.01". An F4 count of 1250 is 0.125 and rounds to
// "0.13". -4166472 is -416.6472 and gives "-416.65". -0.001 rounds to "0.00" with no minus sign,
// and 99.995 carries into a new digit.
const FormatCase kFormats[] = {
    {"ZeroIsEmptyWithWholePattern", I(0), P::Whole, ""},
    {"BelowHalfIsEmptyWithWholePattern", D(0.4), P::Whole, ""},
    {"WholeRoundsHalfAway", D(1234.5), P::Whole, "1235"},
    {"WholeNegativeRoundsHalfAway", D(-1234.5), P::Whole, "-1235"},
    {"Velocity", D(2459.9898760081223), P::Whole, "2460"},
    {"DoubleViaFifteenDigits", D(2.345), P::Fixed2, "2.35"},
    {"DoubleBinaryBelowHalfStillRoundsUp", D(1.005), P::Fixed2, "1.01"},
    {"NegativeHalfToUnits", D(-0.5), P::Units, "-1"},
    {"ZeroUnits", I(0), P::Units, "0"},
    {"F4TieAwayFromZero", Number::fromCount(1250), P::Fixed2, "0.13"},
    {"NegativeF4TieAwayFromZero", Number::fromCount(-1250), P::Fixed2, "-0.13"},
    {"F4Exact", Number::fromCount(-4166472), P::Fixed2, "-416.65"},
    {"NegativeThatRoundsToZeroHasNoSign", D(-0.001), P::Fixed2, "0.00"},
    {"ThreePlaces", D(0.0005), P::Fixed3, "0.001"},
    {"CarryIntoNewDigit", D(99.995), P::Fixed2, "100.00"},
    {"IntegerWithPlaces", I(-3), P::Fixed2, "-3.00"},
    {"TinyDouble", D(1e-20), P::Fixed2, "0.00"},
};

// Adds the case table to the pinned-locale fixture, so each formatting case runs under the C
// locale.
class Formatting : public PinnedLocale, public testing::WithParamInterface<FormatCase> {};

TEST_P(Formatting, FollowsThePattern) {
    EXPECT_EQ(textnum::format(GetParam().value, GetParam().pattern).toStdString(),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, Formatting, testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

// Like FormatCase, but the pattern is given as text, the way the graph passes it.
struct PatternTextCase {
    const char* name;
    Number value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const PatternTextCase& c, std::ostream* os) {
    *os << c.name;
}

// The graph's patterns: '#' digits show only where they are significant.
const PatternTextCase kPatternTexts[] = {
    {"OptionalWhole", D(2820.4), "#", "2820"},
    {"OptionalWholeZeroIsEmpty", I(0), "#", ""},
    {"OptionalWholeNegative", D(-12.5), "#", "-13"},
    {"NoLeadingZero", D(0.5), "#.0", ".5"},
    {"NoLeadingZeroNegative", D(-0.5), "#.0", "-.5"},
    {"ZeroKeepsItsRequiredDecimal", I(0), "#.0", ".0"},
    {"OneRequiredDecimal", D(12.34), "#.0", "12.3"},
    {"TwoDecimalsUpToTheLastZero", D(1.5), "#.#0", "1.50"},
    {"TwoDecimalsBelowOne", D(0.256), "#.#0", ".26"},
    {"ThreeDecimals", D(0.0625), "#.##0", ".063"},
    {"OptionalDecimalsDropTheirZeros", D(1.5), "#.##", "1.5"},
    {"OptionalDecimalsOfAWholeNumber", I(2), "#.##", "2"},
    {"MarkPattern", D(2820.04), "0.0", "2820.0"},
    {"MarkPatternHairBelowZero", D(-0.04), "0.0", "0.0"},
    {"MarkPatternRoundsHalfAway", D(-0.05), "0.0", "-0.1"},
    {"WholeKeepsItsMeaning", D(0.4), "####", ""},
    {"FixedKeepsItsMeaning", D(0.5), "0.00", "0.50"},
};

// The text patterns run under the same pinned locale.
class PatternTexts : public PinnedLocale, public testing::WithParamInterface<PatternTextCase> {};

TEST_P(PatternTexts, FollowThePattern) {
    // A '#' before the point drops a zero whole part: 0.5 with "#.0" gives ".5". A '0' always
    // shows its digit. "####" keeps the Whole meaning, so 0.4 gives "". "0.0" applied to -0.04
    // gives "0.0" with no sign, but -0.05 rounds away to "-0.1".
    EXPECT_EQ(textnum::format(GetParam().value, GetParam().pattern).toStdString(),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Graph, PatternTexts, testing::ValuesIn(kPatternTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// A locale that groups thousands ("2,820.0") never groups a formatted number.
TEST_F(PinnedLocale, NoGroupSeparatorInAnyLocale) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // Shows that this locale does group thousands by itself. The expectations that follow
    // therefore show that format suppresses grouping, rather than the locale never grouping.
    ASSERT_EQ(us.toString(2820.0, 'f', 1), QStringLiteral("2,820.0"));
    EXPECT_EQ(textnum::format(D(2820.0), u"0.0", us), QStringLiteral("2820.0"));
    EXPECT_EQ(textnum::format(I(3000), u"#", us), QStringLiteral("3000"));
    EXPECT_EQ(textnum::format(D(-12345.678), P::Fixed2, us), QStringLiteral("-12345.68"));
    // The German locale changes only the decimal separator: "2820,0", and ",25" with the leading
    // zero still dropped by '#'.
    EXPECT_EQ(textnum::format(D(2820.0), u"0.0", german), QStringLiteral("2820,0"));
    EXPECT_EQ(textnum::format(D(0.25), u"#.#0", german), QStringLiteral(",25"));
}

TEST_F(PinnedLocale, PatternTextsNameThePatterns) {
    // Text patterns "0.00", "####", "0.000" and "0" behave like the matching enum patterns. 7.5
    // with "0" rounds half away to "8".
    EXPECT_EQ(textnum::format(D(2.345), "0.00"), QStringLiteral("2.35"));
    EXPECT_EQ(textnum::format(D(0), "####"), QString());
    EXPECT_EQ(textnum::format(D(1.0005), "0.000"), QStringLiteral("1.001"));
    EXPECT_EQ(textnum::format(D(7.5), "0"), QStringLiteral("8"));
}

TEST_F(PinnedLocale, CommaLocaleUsesItsSeparatorBothWays) {
    const QLocale german(QLocale::German, QLocale::Germany);
    // Given a locale, toFloat reads only that locale's separator: "1,5" parses in German and "1.5"
    // throws.
    EXPECT_EQ(textnum::format(D(2.345), P::Fixed2, german), QStringLiteral("2,35"));
    EXPECT_DOUBLE_EQ(textnum::toFloat(QStringLiteral("1,5"), german), 1.5);
    EXPECT_THROW(textnum::toFloat(QStringLiteral("1.5"), german), ConversionError);
    // Without an explicit locale, format and toText use the default locale. Setting it to German
    // here gives "1,50" and "1,5"; TearDown restores C.
    QLocale::setDefault(german);
    EXPECT_EQ(textnum::format(Number::fromCount(15000), P::Fixed2), QStringLiteral("1,50"));
    EXPECT_EQ(textnum::toText(Number::fromCount(15000)), QStringLiteral("1,5"));
}

TEST_F(PinnedLocale, WholeNumbersAreStrict) {
    // toInt accepts surrounding spaces and one leading '+'. It refuses decimals, exponents,
    // grouping, doubled signs, blank text and 2147483648, which is one past the largest 32-bit
    // int. The error message quotes the text exactly as it was given.
    EXPECT_EQ(textnum::toInt(QStringLiteral("2650")), 2650);
    EXPECT_EQ(textnum::toInt(QStringLiteral(" -7 ")), -7);
    EXPECT_EQ(textnum::toInt(QStringLiteral("+7")), 7);
    for (const char* bad : {"5.5", "", "1e3", "2147483648", "12a", "1,000", "--1", "+-1", " "}) {
        try {
            textnum::toInt(QString::fromLatin1(bad));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(bad)));
        }
    }
}

TEST_F(PinnedLocale, DecimalsAreStrict) {
    // toFloat accepts a point with digits on only one side, and exponents. It refuses inf, nan, a
    // value beyond the double range (1e999), hex, grouped digits, two points, and an exponent or
    // sign with no digits.
    EXPECT_DOUBLE_EQ(textnum::toFloat(QStringLiteral("29.92")), 29.92);
    EXPECT_DOUBLE_EQ(textnum::toFloat(QStringLiteral(".5")), 0.5);
    EXPECT_DOUBLE_EQ(textnum::toFloat(QStringLiteral("5.")), 5.0);
    EXPECT_DOUBLE_EQ(textnum::toFloat(QStringLiteral("-1e3")), -1000.0);
    for (const char* bad :
         {"inf", "nan", "1e999", "", "-", "1,000.5", "1.2.3", "0x10", "e5", "1e"}) {
        try {
            textnum::toFloat(QString::fromLatin1(bad));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const ConversionError& e) {
            EXPECT_EQ(
                e.message(),
                QStringLiteral("'%1' is not a valid floating point value").arg(QLatin1String(bad)));
        }
    }
}

// One rule at the small end: zero and the normal doubles pass, everything between
// them is refused, whether it would round to a subnormal or to zero.
TEST_F(PinnedLocale, DecimalsBelowTheNormalDoublesAreRefused) {
    // 0x1p-1022 is the smallest normal double, so this text is the lowest positive magnitude that
    // passes. Zero written as "0e-400" or "-0" is still zero.
    EXPECT_EQ(textnum::toFloat(QStringLiteral("2.2250738585072014e-308")), 0x1p-1022);
    EXPECT_EQ(textnum::toFloat(QStringLiteral("-2.2250738585072014e-308")), -0x1p-1022);
    EXPECT_EQ(textnum::toFloat(QStringLiteral("0e-400")), 0.0);
    EXPECT_EQ(textnum::toFloat(QStringLiteral("-0")), 0.0);
    for (const char* bad : {"4.9e-324", "2e-324", "2.5e-324", "1e-310", "-1e-310",
                            "2.2250738585072e-308", "1e-400"}) {
        EXPECT_THROW(textnum::toFloat(QString::fromLatin1(bad)), ConversionError) << bad;
    }
}

TEST_F(PinnedLocale, GeneralTextOfNumbers) {
    // toText gives up to 15 significant digits, so 1/3 becomes fifteen threes. It switches to
    // exponent form with a capital E for 1e-6 and -2.5e20, and drops trailing zeros: an F4 count
    // of 15000 gives "1.5".
    EXPECT_EQ(textnum::toText(Number::fromCount(15000)), QStringLiteral("1.5"));
    EXPECT_EQ(textnum::toText(D(0.462)), QStringLiteral("0.462"));
    EXPECT_EQ(textnum::toText(I(59)), QStringLiteral("59"));
    EXPECT_EQ(textnum::toText(D(1.0 / 3)), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(textnum::toText(D(1e-6)), QStringLiteral("1E-6"));
    EXPECT_EQ(textnum::toText(D(-2.5e20)), QStringLiteral("-2.5E20"));
    EXPECT_EQ(textnum::toText(D(0)), QStringLiteral("0"));
}

} // namespace
