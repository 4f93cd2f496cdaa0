// The chronograph correction: its velocity bands, the distance to the middle of the
// screens in each unit, and whole results.

#include "TrueVelocity.h"
#include "TextNumber.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace {

struct BandCase {
    const char* name;
    int velocity;
    int lowest; // of the band expected
};

// A band's top is inclusive: 700 is still in the band starting at 300 and 701 starts the next one.
// Anything above 4400 falls back to the last band, starting at 3800.
const BandCase kBands[] = {
    {"Lowest", 300, 300},
    {"TopOfTheFirstBandIsInIt", 700, 300},
    {"NextAboveIsInTheSecond", 701, 700},
    {"TopOfTheLastBand", 4400, 3800},
    {"AboveTheLastBand", 4401, 3800},
    {"Highest", 4500, 3800},
};

class Band : public ::testing::TestWithParam<BandCase> {};

TEST_P(Band, IsTheFirstThatContainsTheVelocity) {
    EXPECT_EQ(velocityBand(GetParam().velocity).lowest, GetParam().lowest);
}

INSTANTIATE_TEST_SUITE_P(Velocities, Band, ::testing::ValuesIn(kBands),
                         [](const auto& info) { return std::string(info.param.name); });

// The first band's exponent is an Integer-kind number, while the band holding 800 has a Double
// one.
TEST(TrueVelocity, TheFirstBandsExponentIsTheIntegerOne) {
    EXPECT_EQ(velocityBand(500).n.kind(), Kind::Integer);
    EXPECT_EQ(velocityBand(800).n.kind(), Kind::Double);
}

// feet is the expected text of the distance to the screens' middle, and kind is the Number kind it
// must have.
struct ScreensCase {
    const char* name;
    ChronoUnit unit;
    const char* feet;
    Kind kind;
};

// Distance 10, spacing 0.3: every product with 0.9144 and 3.281 is rounded to four
// places, and so is half the spacing.
const ScreensCase kScreens[] = {
    {"Feet", ChronoUnit::Feet, "10.15", Kind::Double},
    {"Yards", ChronoUnit::Yards, "30.4515", Kind::F4},
    {"Metres", ChronoUnit::Metres, "33.3022", Kind::F4},
};

class ScreenMiddle : public ::testing::TestWithParam<ScreensCase> {};

TEST_P(ScreenMiddle, IsInFeet) {
    // Feet case: 10 + 0.3 / 2 = 10.15, left as a Double; the other units go through rounded
    // products and come out as F4.
    const Number dm = distanceToScreenMiddle(10, 0.3, GetParam().unit);
    EXPECT_EQ(dm.kind(), GetParam().kind);
    EXPECT_EQ(textnum::toText(dm, QLocale::c()), QLatin1String(GetParam().feet));
}

INSTANTIATE_TEST_SUITE_P(Units, ScreenMiddle, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

struct VelocityCase {
    const char* name;
    ChronoReading reading;
    int altitude;
    const char* velocity; // "####"
};

// The same reading at 0 and 10000 altitude gives 1739 and 1671, so thinner air means a smaller
// correction. A 4450 reading is still corrected, to 4459, and 500 rounds up to 501.
const VelocityCase kVelocities[] = {
    {"Feet", {2800, 0.3, 10, 0.5, ChronoUnit::Feet}, 0, "2806"},
    {"Yards", {2800, 0.3, 10, 0.5, ChronoUnit::Yards}, 0, "2817"},
    {"Metres", {2800, 0.3, 10, 0.5, ChronoUnit::Metres}, 0, "2819"},
    {"FirstBandHalfRoundsUp", {500, 0.3, 10, 0.5, ChronoUnit::Feet}, 0, "501"},
    {"AboveTheLastBandIsCorrected", {4450, 0.3, 10, 0.5, ChronoUnit::Feet}, 0, "4459"},
    {"SeaLevel", {1500, 30, 99, 0.1, ChronoUnit::Feet}, 0, "1739"},
    {"ThinAirLosesLess", {1500, 30, 99, 0.1, ChronoUnit::Feet}, 10000, "1671"},
};

class TrueMuzzleVelocity : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(TrueMuzzleVelocity, IsTheReadingCorrectedForTheDragOnTheWay) {
    const VelocityCase& c = GetParam();
    // The altitude is passed as an Integer-kind number. The result must always be F4.
    const Number vm = trueMuzzleVelocity(c.reading, I(c.altitude));
    EXPECT_EQ(vm.kind(), Kind::F4);
    // The C locale omits group separators, so 2806 prints as "2806" with no comma.
    EXPECT_EQ(textnum::format(vm, textnum::Pattern::Whole, QLocale::c()),
              QLatin1String(c.velocity));
}

INSTANTIATE_TEST_SUITE_P(Readings, TrueMuzzleVelocity, ::testing::ValuesIn(kVelocities),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
