// Clicks to zero without the window: the clicks for an offset, distance and click
// value, in yards and metres, to the nearest whole click.
#include "ScopeClicks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ClicksCase {
    const char* name;
    const char* unit;
    int distance;
    double offset;
    Number clickValue; // inches at 100 yards
    int clicks;
};

class Clicks : public ::testing::TestWithParam<ClicksCase> {};

TEST_P(Clicks, AreTheOffsetInClicksAtTheDistanceToTheNearestWholeClick) {
    const ClicksCase& c = GetParam();
    EXPECT_EQ(clicksToZero(clickBaseDistance(QLatin1String(c.unit)), c.distance, D(c.offset),
                           c.clickValue),
              c.clicks);
}

// The click values of three scopes of the settings' list.
constexpr Number kQuarterMOA = Number::f4Literal(0.26);
constexpr Number kTenthMRAD = Number::f4Literal(0.36);
constexpr Number kHalfSMOA = Number::f4Literal(0.5);

INSTANTIATE_TEST_SUITE_P(
    ScopeClicks, Clicks,
    ::testing::Values(
        // 8.846... and 5.769...
        ClicksCase{"Elevation100Yards", "Yards", 100, 2.3, kQuarterMOA, 9},
        ClicksCase{"Windage100Yards", "Yards", 100, 1.5, kQuarterMOA, 6},
        // 4.423... and 2.884...
        ClicksCase{"Elevation200Yards", "Yards", 200, 2.3, kQuarterMOA, 4},
        ClicksCase{"Windage200Yards", "Yards", 200, 1.5, kQuarterMOA, 3},
        // 0.917 x 2.777... = 2.547...
        ClicksCase{"Metres", "Metres", 100, 1.0, kTenthMRAD, 3},
        // Exactly halfway: to the even click.
        ClicksCase{"HalfDown", "Yards", 100, 1.25, kHalfSMOA, 2},
        ClicksCase{"HalfUp", "Yards", 100, 1.75, kHalfSMOA, 4},
        ClicksCase{"Negative", "Yards", 100, -2.3, kQuarterMOA, -9},
        // 1.00004 is taken as 1.0000 before the division: 2.0 clicks, not a hair more.
        ClicksCase{"OffsetToFourPlaces", "Yards", 100, 1.00004, kHalfSMOA, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
