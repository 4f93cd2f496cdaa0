// The fast roundings of the engine's loops against the exact arithmetic: each
// helper either answers what the exact way gives or declines, and declines only
// near a rounding boundary.
#include "FastF4.h"
#include "Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

using fastf4::Pair;

std::int64_t exactProductCount(std::int64_t a, std::int64_t b) {
    return f4detail::mulCountsExact(a, b);
}

// round4(A * pow(w, M)) as the tagged arithmetic computes it.
double exactRetardation(const DragBand& band, double w) {
    return static_cast<double>(f4detail::mulDouble(f4detail::kScale, band.a * std::pow(w, band.m)));
}

struct RoundCase {
    const char* name;
    double estimate;
    bool decides;
    double nearest;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.name;
}

const RoundCase kRoundCases[] = {
    {"Whole", 7, true, 7},
    {"BelowHalf", 12.4, true, 12},
    {"AboveHalf", -12.6, true, -13},
    {"ExactTie", 2.5, false, 0},
    {"NegativeTie", -3.5, false, 0},
    {"WithinTheBoundOfATie", 1e9 + 0.5 + 1e-7, false, 0},
    {"JustOutsideTheBound", 1e9 + 0.5 + 1e-5, true, 1e9 + 1},
    {"TooLarge", 0x1p51 + 2, false, 0},
    {"Infinite", INFINITY, false, 0},
    {"NotANumber", NAN, false, 0},
};

class RoundNear : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundNear, DecidesOnlyAwayFromATie) {
    const RoundCase& c = GetParam();
    double out = 0;
    EXPECT_EQ(fastf4::roundNear<8>(c.estimate, out), c.decides);
    if (c.decides) {
        EXPECT_EQ(out, c.nearest);
    }
    // Both components of a pair alike.
    Pair pair;
    const fastf4::PairMask mask = fastf4::roundNear<8>(Pair{c.estimate, 1.25}, pair);
    EXPECT_EQ(mask[0] != 0, c.decides);
    EXPECT_NE(mask[1], 0);
    if (c.decides) {
        EXPECT_EQ(pair[0], c.nearest);
    }
    EXPECT_EQ(pair[1], 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundNear, testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FastF4, ProductsOfCountsAreRoundedAsTheExactArithmeticRoundsThem) {
    std::mt19937_64 random(12);
    std::uniform_int_distribution<std::int64_t> velocity(-40'000'000, 40'000'000);
    std::uniform_int_distribution<std::int64_t> step(1, 20);
    for (int i = 0; i < 200'000; ++i) {
        const std::int64_t a = velocity(random), b = velocity(random), dt = step(random);
        Pair out;
        ASSERT_TRUE(fastf4::mulCounts(Pair{double(a), double(b)}, double(dt), out));
        EXPECT_EQ(out[0], double(exactProductCount(a, dt))) << a << " * " << dt;
        EXPECT_EQ(out[1], double(exactProductCount(b, dt))) << b << " * " << dt;
    }
    // True ties, settled to the even neighbour on both sides of 0.
    for (std::int64_t a : {5000, 15000, 25000, -5000, -15000, 12345'5000, -12345'5000}) {
        Pair out;
        ASSERT_TRUE(fastf4::mulCounts(Pair{double(a), double(a + 10000)}, 1, out));
        EXPECT_EQ(out[0], double(exactProductCount(a, 1))) << a;
        EXPECT_EQ(out[1], double(exactProductCount(a + 10000, 1))) << a;
    }
    // A product too large for a double to hold exactly is left to the exact way.
    Pair out;
    EXPECT_FALSE(fastf4::mulCounts(Pair{0x1p40, 1}, 0x1p14, out));
}

// Every velocity count up to 4000 ft/s either way, in neighbouring pairs: the square
// of the speed is the one the tagged arithmetic takes from count / 10000.0.
TEST(FastF4, SpeedSquareOfCountsMatchesTheDivisionForEveryCount) {
    const auto viaDivision = [](double x, double y) {
        return fastf4::speedSquare(static_cast<float>(x / 10000.0),
                                   static_cast<float>(y / 10000.0));
    };
    long mismatches = 0;
    for (std::int64_t c = -40'000'000; c < 40'000'000; c += 2) {
        const double x = static_cast<double>(c), y = x + 1;
        if (fastf4::speedSquareOfCounts(Pair{x, y}) != viaDivision(x, y) ||
            fastf4::speedSquareOfCounts(Pair{y, x}) != viaDivision(y, x))
            ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(fastf4::speedSquareOfCounts(Pair{0, 0}), 0);
}

// The table power against the C library's pow for every exponent it serves, over
// [1, 2^27), from the value's own cell and from a neighbour's.
TEST(FastF4, TablePowersStayWithinTheirBound) {
    std::vector<double> exponents = {-0.5};
    for (std::int32_t code : {1, 2, 5, 6, 7, 8})
        for (const DragBand& band : dragBands(code)) {
            exponents.push_back(band.m);
            exponents.push_back(band.m / 2);
        }
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> logX(0, 27 * std::log(2.0));
    double worst = 0;
    for (double e : exponents) {
        const fastf4::PowerTable table(1, e);
        for (int i = 0; i < 4000; ++i) {
            const double x = i < 27 ? std::ldexp(1.0, i) : std::exp(logX(random));
            if (!(x < 0x1p27))
                continue;
            const double expected = std::pow(x, e);
            const unsigned own = fastf4::PowerTable::cellOf(x);
            const unsigned neighbour = fastf4::PowerTable::cellOf(x * (1 + 0x1p-8));
            for (unsigned near : {own, neighbour, 0u}) {
                double p = 0;
                ASSERT_TRUE(table.power(x, near, p)) << x << "^" << e;
                worst = std::max(worst, std::fabs(p - expected) / expected);
            }
        }
    }
    EXPECT_LE(worst, fastf4::PowerTable::kErrorUnits * fastf4::kUnit) << worst / fastf4::kUnit;
    // Outside the tables there is no power.
    double p;
    EXPECT_FALSE(fastf4::PowerTable(1, 2).power(0.5, 0, p));
    EXPECT_FALSE(fastf4::PowerTable(1, 2).power(0x1p27, 0, p));
}

// Over the speeds of every band, the retardation count is the exact one, and the
// C library's pow decides only near a tie: once here, for a speed made to sit on one.
TEST(FastF4, RetardationCountsAreExactAndTheFallbackIsRare) {
    std::mt19937_64 random(3);
    long calls = 0;
    const long fallbacksBefore = fastf4::counts().powFallbacks;
    for (std::int32_t code : {1, 2, 5, 6, 7, 8}) {
        const auto bands = dragBands(code);
        const auto powers = fastf4::bandPowers(code);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const double top = i == 0 ? 9999.0 : bands[i - 1].threshold;
            const double bottom = std::max(bands[i].threshold, 1.0);
            std::uniform_real_distribution<double> speed(bottom, top);
            for (int j = 0; j < 2000; ++j, ++calls) {
                const double w = speed(random);
                double count = 0, fromRoot = 0;
                ASSERT_TRUE(powers[i].retardationCount(w, fastf4::PowerTable::cellOf(w), count));
                EXPECT_EQ(count, exactRetardation(bands[i], w)) << code << " " << w;
                // The same speed as the root of its square.
                const double square = w * w, root = std::sqrt(square);
                ASSERT_TRUE(powers[i].retardationCountOfRoot(
                    square, fastf4::PowerTable::cellOf(square), root, fromRoot));
                EXPECT_EQ(fromRoot, exactRetardation(bands[i], root)) << code << " " << root;
            }
        }
    }
    const long fallbacks = fastf4::counts().powFallbacks - fallbacksBefore;
    EXPECT_LT(fallbacks, calls / 1000) << fallbacks << " of " << 2 * calls;

    // A G1 speed whose retardation count lies a hair from a half-way point.
    const DragBand& band = dragBands(1)[8];
    const fastf4::BandPower& power = fastf4::bandPowers(1)[8];
    const double tie = std::floor(1e4 * band.a * std::pow(2600.0, band.m)) + 0.5;
    const double w = std::pow(tie / (1e4 * band.a), 1 / band.m);
    double count = 0;
    const long before = fastf4::counts().powFallbacks;
    ASSERT_TRUE(power.retardationCount(w, fastf4::PowerTable::cellOf(w), count));
    EXPECT_EQ(count, exactRetardation(band, w));
    EXPECT_EQ(fastf4::counts().powFallbacks, before + 1);
}

} // namespace
