// The engine's fast paths against its exact arithmetic: over a table of shots,
// every variable of the store must come out the same, kind and value, bit for bit.
#include "Ballistics.h"
#include "Errors.h"
#include "FastF4.h"
#include "ShotHarness.h"
#include "ShotStore.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// What one way of running the engine leaves behind: the store, or the failure.
struct Outcome {
    ShotStore store;
    std::optional<BallisticsError::Reason> failure;
};

// The names of the variables in which two stores differ, kind or value.
std::vector<std::string> differences(const ShotStore& a, const ShotStore& b) {
    std::vector<std::string> names;
#define QUARN_COMPARE(n)                                                                           \
    if (!(a.n == b.n))                                                                             \
        names.push_back(#n);
    QUARN_STORE_v(QUARN_COMPARE) QUARN_STORE_i(QUARN_COMPARE) QUARN_STORE_b(QUARN_COMPARE)
        QUARN_STORE_s(QUARN_COMPARE)
#undef QUARN_COMPARE
            return names;
}

struct Shot {
    const char* name;
    QStringList pairs;
    // Kinds the harness does not store (texts restored from settings, the
    // calculators' F4 inputs), or a run of several calls.
    std::function<void()> adjust = {};
    std::function<void()> run = [] { shot::run(true); };
};

void PrintTo(const Shot& s, std::ostream* os) {
    *os << s.name;
}

ShotStore& s() {
    return store();
}

// The ranges of a report: one search per range and the flight resumed each time.
void runReportRanges() {
    for (int range = 0; range <= 1000; range += 100) {
        s().iTargetRange = range;
        s().vZeroAngle = I(0);
        CalculateBallistics();
    }
}

void runSingleCall() {
    shot::run(false);
}

QStringList windFrom(int degrees) {
    return {"vWindSpeed=10", QStringLiteral("iWindDirection=%1").arg(degrees)};
}

const Shot kShots[] = {
    {"G1", {"iDragFunction=1"}},
    {"G2", {"iDragFunction=2", "vBallisticCoefficient=0.3"}},
    {"G5", {"iDragFunction=5", "vBallisticCoefficient=0.35"}},
    {"G6", {"iDragFunction=6", "vBallisticCoefficient=0.28"}},
    {"G7", {"iDragFunction=7", "vBallisticCoefficient=0.243"}},
    {"G8", {"iDragFunction=8", "vBallisticCoefficient=0.25"}},
    {"UnknownCode", {"iDragFunction=9"}},
    {"G1ThroughTheSoundBarrier", {"iZeroRange=300", "iTargetRange=2500"}},
    {"G7ThroughTheSoundBarrier",
     {"iDragFunction=7", "vBallisticCoefficient=0.243", "iZeroRange=200", "iTargetRange=2000"}},
    {"G2SlowLoad",
     {"iDragFunction=2", "iMuzzleVelocity=1150", "vBallisticCoefficient=0.2", "iZeroRange=50",
      "iTargetRange=300"}},
    {"FastLoadAboveTheTopBand", {"iMuzzleVelocity=4400", "iTargetRange=800"}},
    // Above 10000 ft/s the band is found but gives no retardation.
    {"AboveTheDragTables", {"iMuzzleVelocity=11000", "iTargetRange=300"}},
    {"ZeroRangeZero", {"iZeroRange=0", "iTargetRange=300"}, {}, runSingleCall},
    {"G7MetresCrossWindPastTheSoundBarrier",
     {"iDragFunction=7", "vBallisticCoefficient=0.3", "iTargetRange=1500", "vRangeUnitFactor=1.093",
      "vWindSpeed=12", "iWindDirection=300"}},
    {"Metres", {"vRangeUnitFactor=1.093", "iTargetRange=700"}},
    {"MetresAsText",
     {"iTargetRange=700"},
     [] { s().vRangeUnitFactor = Tagged::text(QStringLiteral("1.093")); }},
    {"YardsAsText", {}, [] { s().vRangeUnitFactor = Tagged::text(QStringLiteral("1")); }},
    {"WindFrom0", windFrom(0)},
    {"WindFrom45", windFrom(45)},
    {"WindFrom90", windFrom(90)},
    {"WindFrom135", windFrom(135)},
    {"WindFrom180", windFrom(180)},
    {"WindFrom225", windFrom(225)},
    {"WindFrom270", windFrom(270)},
    {"WindFrom315", windFrom(315)},
    {"StrongHeadWindWithMovingTarget", {"vWindSpeed=40", "iWindDirection=0", "vTargetSpeed=14.66"}},
    {"SteepUp", {"iFiringAngle=60", "iTargetRange=600"}},
    {"SteepDown", {"iFiringAngle=-60", "iTargetRange=600"}},
    {"SteepDownMetresWind",
     {"iFiringAngle=-45", "iTargetRange=500", "vRangeUnitFactor=1.093", "vWindSpeed=20",
      "iWindDirection=135"}},
    {"ThinColdAir",
     {"vAltitude=9000", "vTemperature=-20", "vPressure=21.5", "vHumidity=5", "iTargetRange=1200"}},
    {"HotWetAir", {"vTemperature=105", "vPressure=30.4", "vHumidity=100"}},
    // Inputs that sit on a rounding boundary of four decimals.
    {"TiesInTheInputs",
     {"vBallisticCoefficient=0.46245", "vSightHeight=1.50005", "vPressure=29.92005",
      "vTargetSpeed=0.00005", "iTargetRange=650"}},
    {"TargetRangeZero", {"iTargetRange=0"}, {}, runSingleCall},
    {"TargetAtTheZeroRange", {"iTargetRange=100"}},
    {"TargetAtTheZeroRangeGraphMode", {"iTargetRange=100", "bGraphMode=1"}},
    {"ReportRanges", {"iZeroRange=200"}, {}, runReportRanges},
    // The BC calculator's kinds: coefficient and pressure F4, target at the zero range.
    {"BcCalculatorKinds",
     {"iTargetRange=0", "iZeroRange=200"},
     [] {
         s().vBallisticCoefficient = Number::f4(0.4621);
         s().vPressure = Number::f4(29.53);
     },
     runSingleCall},
    // The MV-from-drop calculator's kinds: coefficient as text, zero angle F4 0.
    {"MvCalculatorKinds",
     {"iTargetRange=300"},
     [] {
         s().vBallisticCoefficient = Tagged::text(QStringLiteral("0.462"));
         s().vZeroAngle = Number::f4(0);
     },
     runSingleCall},
    // A zero angle handed in skips the search; the flight starts where the last
    // search of this store stopped (nowhere, in a fresh store).
    {"ZeroAngleGiven", {"vZeroAngle=0.0655", "iTargetRange=800"}, {}, runSingleCall},
    {"ZeroAngleGivenAfterASearch",
     {"iTargetRange=800"},
     {},
     [] {
         shot::run(true);
         s().iTargetRange = 400;
         CalculateBallistics(); // vZeroAngle holds the angle just found
     }},
    {"TargetOutOfReach",
     {"iMuzzleVelocity=1200", "vBallisticCoefficient=0.12", "iTargetRange=2500"}},
    {"ZeroOutOfReach", {"iMuzzleVelocity=300", "vBallisticCoefficient=0.1", "iZeroRange=400"}},
    // Once an endless search: a zero bound below 0 with the sight below the bore.
    {"NegativeZeroBound", {"vSightHeight=-1.5", "iZeroRange=-1"}, {}, runSingleCall},
    // The sight far below or above the bore: the search walks the angle a long way.
    {"FarBelowTheBoreAtOneYard", {"vSightHeight=-100", "iZeroRange=1", "iTargetRange=300"}},
    {"FarAboveTheBoreAtOneYard", {"vSightHeight=100", "iZeroRange=1", "iTargetRange=300"}},
};

enum class Way { Exact, Fast, FastWithEveryThirdStepExact };

Outcome runShot(const Shot& shot, Way way) {
    // Also forgets the memos, so that every way runs the whole engine.
    ballistics::useFastPaths(way != Way::Exact, way == Way::FastWithEveryThirdStepExact ? 3 : 0);
    const QString error = shot::place(shot.pairs);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    if (shot.adjust)
        shot.adjust();
    Outcome out;
    try {
        shot.run();
    } catch (const BallisticsError& e) {
        out.failure = e.reason();
    }
    out.store = store();
    return out;
}

class FastPaths : public testing::TestWithParam<Shot> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { ballistics::useFastPaths(true); }
};

// Every third step taken the exact way checks the hand-over between the raw loops
// and the tagged state in both directions.
TEST_P(FastPaths, LeaveTheStoreTheExactArithmeticLeaves) {
    const Outcome exact = runShot(GetParam(), Way::Exact);
    for (Way way : {Way::Fast, Way::FastWithEveryThirdStepExact}) {
        const Outcome fast = runShot(GetParam(), way);
        EXPECT_EQ(fast.failure, exact.failure);
        const std::vector<std::string> differ = differences(fast.store, exact.store);
        EXPECT_TRUE(differ.empty()) << "differ: " << testing::PrintToString(differ);
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, FastPaths, testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

// Over the whole table the raw loops leave a step to the exact way (a rounding
// near a tie, or a flight that ends in an error), or a retardation to the C
// library's pow, seldom (about 4 steps in 10,000 here, and no retardation).
TEST(FastPathFallbacks, AreRare) {
    QLocale::setDefault(QLocale::c());
    const fastf4::Counts before = fastf4::counts();
    for (const Shot& shot : kShots)
        runShot(shot, Way::Fast);
    const fastf4::Counts& after = fastf4::counts();
    const long steps = after.fastSteps - before.fastSteps;
    const long exactSteps = after.exactSteps - before.exactSteps;
    const long powers = after.powFallbacks - before.powFallbacks;
    EXPECT_GT(steps, 100'000);
    EXPECT_LT(exactSteps, steps / 1'000) << exactSteps << " of " << steps;
    EXPECT_LT(powers, steps / 10'000) << powers << " of " << steps;
}

} // namespace
