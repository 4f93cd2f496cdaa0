// The number kinds, tested where plain double arithmetic would give another
// result: exact ties, both division rules, Integer / Integer and comparisons.
#include "Number.h"
#include "Errors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>

namespace {

// Builds an F4 straight from its count of ten-thousandths, so f4c(10000) is 1.0000 and
// f4c(-321940) is -32.1940.
Number f4c(std::int64_t count) {
    return Number::fromCount(count);
}

// Renders kind and exact value as one string, so a single comparison checks both.
std::string describe(Number n) {
    char buf[64];
    switch (n.kind()) {
    case Kind::Integer:
        std::snprintf(buf, sizeof buf, "Integer %d", n.intValue());
        break;
    case Kind::Double:
        // Seventeen significant digits are enough to tell any two doubles apart, so 1/3 shows as
        // 0.33333333333333331.
        std::snprintf(buf, sizeof buf, "Double %.17g", n.doubleValue());
        break;
    case Kind::F4: {
        // The sign is printed on its own and the digits come from the magnitude. This keeps a
        // count such as -1 as "-0.0001", because -1 / 10000 would lose the sign.
        const long long c = n.count(), m = c < 0 ? -c : c;
        std::snprintf(buf, sizeof buf, "F4 %s%lld.%04lld", c < 0 ? "-" : "", m / 10000, m % 10000);
        break;
    }
    }
    return buf;
}

struct Case {
    const char* name;
    // Deferred, so the arithmetic runs inside each test and any exception it throws belongs to
    // that case.
    std::function<Number()> compute;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Worked ties: f4c(3) * 0.5 is exactly 0.00015 and goes to the even 0.0002, and f4c(5) * 0.5 is
// 0.00025 and goes to 0.0002 as well. f4c(-1) * 0.5 is -0.00005 and goes to 0.0000. The double
// cases turn on where the double's binary value lies beside the tie, not on its decimal spelling.
const Case kCases[] = {
    // Rule 1: a Double joins an F4 sum rounded from its exact binary value.
    {"DoubleTieAboveRoundsUp", [] { return f4c(10000) + D(0.00005); }, "F4 1.0001"},
    {"DoubleTieBelowRoundsDown", [] { return f4c(10000) + D(0.00015); }, "F4 1.0001"},
    {"IntegerPlusF4", [] { return I(59) + Number::f4(-0.0036 * 5000); }, "F4 41.0000"},
    // Rule 2: one rounding of the exact product.
    {"ProductDoubleLandsOnTieButExactIsAbove", [] { return f4c(23968185) * D(0.1); },
     "F4 239.6819"},
    {"ProductDoubleLandsOnTieButExactIsBelow", [] { return f4c(74898100) * D(0.015); },
     "F4 112.3471"},
    {"ProductExactTieGoesToEven", [] { return f4c(3) * D(0.5); }, "F4 0.0002"},
    {"ProductExactTieGoesToEvenDown", [] { return f4c(5) * D(0.5); }, "F4 0.0002"},
    {"NegativeProductTieGoesToEven", [] { return f4c(-1) * D(0.5); }, "F4 0.0000"},
    {"F4TimesF4", [] { return f4c(3) * f4c(5000); }, "F4 0.0002"},
    {"F4TimesIntegerIsExact", [] { return f4c(-321940) * I(3); }, "F4 -96.5820"},
    {"DoubleTimesF4IsF4", [] { return D(0.1) * f4c(23968185); }, "F4 239.6819"},
    // Rule 3: an F4 dividend rounds the quotient.
    {"QuotientByDoubleLandsOnTieButExactIsBelow", [] { return f4c(73038207) / D(0.4); },
     "F4 18259.5517"},
    {"QuotientByIntegerTieToEven", [] { return f4c(3) / I(2); }, "F4 0.0002"},
    {"QuotientByIntegerNegativeTie", [] { return f4c(-3) / I(2); }, "F4 -0.0002"},
    {"QuotientByF4", [] { return f4c(20000) / f4c(30000); }, "F4 0.6667"},
    {"QuotientHalfOverInteger", [] { return f4c(5000) / I(2650); }, "F4 0.0002"},
    // Rule 4: a dividend that is not F4 is rounded, the quotient stays a Double.
    {"DoubleOverF4IsDoubleOfRoundedDividend", [] { return D(1.00005) / f4c(10000); },
     "Double 1.0001"},
    {"IntegerOverF4IsDouble", [] { return I(1) / f4c(30000); }, "Double 0.33333333333333331"},
    // Rule 5: Integers and Doubles without an F4.
    {"IntegerOverIntegerIsDouble", [] { return I(1) / I(3); }, "Double 0.33333333333333331"},
    {"IntegerTimesIntegerIsInteger", [] { return I(300) * I(3); }, "Integer 900"},
    {"IntegerTimesDoubleIsDouble", [] { return I(2650) * D(0.5); }, "Double 1325"},
    // Rule 6: negation keeps the kind.
    {"NegatedF4", [] { return -f4c(15000); }, "F4 -1.5000"},
    {"NegatedDouble", [] { return -D(1.5); }, "Double -1.5"},
    // Doubles become F4 from their exact value.
    {"F4FromDoubleExactValue", [] { return Number::f4(1.00005); }, "F4 1.0001"},
    {"F4FromDoubleBelowTie", [] { return Number::f4(3.00005); }, "F4 3.0000"},
    {"F4FromDoubleAboveEvenTie", [] { return Number::f4(2.00015); }, "F4 2.0002"},
};

class NumberKinds : public testing::TestWithParam<Case> {};

TEST_P(NumberKinds, GivesExactValueAndKind) {
    EXPECT_EQ(describe(GetParam().compute()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, NumberKinds, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With an F4 on one side the other side is rounded to four decimals first, so 1.00004 equals count
// 10000 and 0.00004 is not above 0. Two Doubles compare raw.
TEST(NumberComparison, AnF4SideRoundsBothSides) {
    EXPECT_TRUE(f4c(10000) == D(1.00004));
    EXPECT_FALSE(D(1.0) == D(1.00004));
    EXPECT_FALSE(f4c(0) < D(0.00004));
    EXPECT_TRUE(D(0.00004) < D(0.00005));
    EXPECT_TRUE(f4c(10001) > D(1.00004));
    EXPECT_TRUE(I(0) == D(0.0));
    EXPECT_TRUE(f4c(-1) < I(0));
}

TEST(NumberErrors, DivisionByZeroAndOverflowRaise) {
    // Yields the reason of the NumberError thrown. If nothing is thrown it records a failure and
    // returns InvalidOperation, which no expectation below uses.
    const auto reason = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const NumberError& e) {
            return e.reason();
        }
        ADD_FAILURE() << "no exception";
        return NumberError::Reason::InvalidOperation;
    };
    using R = NumberError::Reason;
    EXPECT_EQ(reason([] { (void)(f4c(1) / I(0)); }), R::DivisionByZero);
    EXPECT_EQ(reason([] { (void)(f4c(1) / f4c(0)); }), R::DivisionByZero);
    EXPECT_EQ(reason([] { (void)(D(1) / f4c(0)); }), R::DivisionByZero);
    EXPECT_EQ(reason([] { (void)(I(1) / I(0)); }), R::DivisionByZero);
    EXPECT_EQ(reason([] { (void)(f4c(1) / D(0.0)); }), R::DivisionByZero);
    // 9e18 counts doubled, or added to themselves, exceed the 64-bit range of about 9.22e18.
    EXPECT_EQ(reason([] { (void)(f4c(9'000'000'000'000'000'000) * I(2)); }), R::Overflow);
    EXPECT_EQ(
        reason([] { (void)(f4c(9'000'000'000'000'000'000) + f4c(9'000'000'000'000'000'000)); }),
        R::Overflow);
    // 1.0 / 1e-300 is 1e300, far beyond what a count of ten-thousandths can hold.
    EXPECT_EQ(reason([] { (void)(f4c(10000) / D(1e-300)); }), R::Overflow);
    EXPECT_EQ(reason([] { (void)Number::f4(1e300); }), R::Overflow);
    // 4e9 exceeds the 32-bit range, so Integer times Integer raises Overflow rather than wrapping.
    EXPECT_EQ(reason([] { (void)(I(2'000'000'000) * I(2)); }), R::Overflow);
}

TEST(NumberExactPaths, AgreeWithTheFastPaths) {
    // Large counts take the 128-bit path; the result must be the same rounding.
    EXPECT_EQ(describe(f4c(std::int64_t{1} << 55) * D(0.5)), "F4 1801439850948.1984");
    EXPECT_EQ(describe(f4c(-(std::int64_t{1} << 55) - 1) * D(0.5)), "F4 -1801439850948.1984");
    EXPECT_EQ(describe(f4c(std::int64_t{3} << 53) / D(2.0)), "F4 1351079888211.1488");
    // Results far below half a ten-thousandth round to a zero count instead of failing.
    EXPECT_EQ(describe(f4c(1) * D(1e-30)), "F4 0.0000");
    EXPECT_EQ(describe(f4c(1) / D(1e30)), "F4 0.0000");
    EXPECT_EQ(describe(f4c(12345) / D(0.0001)), "F4 12345.0000");
}

TEST(NumberToInt, RoundsHalfToEven) {
    // Ties go to the even integer: 2.5 to 2, 3.5 to 4, and count -25000 (-2.5) to -2.
    EXPECT_EQ(D(2.5).toInt(), 2);
    EXPECT_EQ(D(3.5).toInt(), 4);
    EXPECT_EQ(f4c(-25000).toInt(), -2);
}

// Doubles beyond the 32-bit range are an overflow, including those no 64-bit
// integer holds (a cast of those would be undefined).
TEST(NumberToInt, OutsideTheIntegerRangeIsAnOverflow) {
    EXPECT_EQ(D(2147483647.4).toInt(), 2147483647);
    // -2147483648.5 ties to the even -2147483648, which is still in range.
    EXPECT_EQ(D(-2147483648.5).toInt(), -2147483647 - 1);
    // 2147483647.5 ties to the even 2147483648, one past the top, so it overflows. Infinity and
    // NaN also report Overflow.
    for (double d :
         {2147483647.5, -2147483649.0, 9223372036854775808.0, -9.3e18, 1e300,
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        try {
            (void)D(d).toInt();
            // Reached only if toInt returned a value for an input outside the range.
            ADD_FAILURE() << "converted " << d;
        } catch (const NumberError& e) {
            EXPECT_EQ(e.reason(), NumberError::Reason::Overflow) << d;
        }
    }
}

} // namespace
