// The load optimiser's search without the window: the three zero searches, the two
// loops and their limits, the four-place rise, a load with no optimum, and the texts.
#include "OptimumSearch.h"
#include "Ballistics.h"
#include "DemoStore.h"
#include "ShotStore.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct EngineCall {
    std::int32_t targetRange;
    std::int32_t zeroRange;
    bool zeroes; // vZeroAngle was 0: the engine searches the zero angle
};

class OptimumSearchTest : public ::testing::Test {
protected:
    OptimumSearchTest() {
        QLocale::setDefault(QLocale::c());
        resetStore();
        placeDemoStore(100);
        ballistics::clearSearchMemo();
    }
    ~OptimumSearchTest() override { QLocale::setDefault(QLocale::system()); }

    // Records every run, then lets `engine` do it.
    EngineRun recording(std::function<void()> engine) {
        return [this, engine] {
            const ShotStore& st = store();
            runs.push_back({st.iTargetRange, st.iZeroRange, st.vZeroAngle.num() == I(0)});
            engine();
        };
    }

    int zeroSearches() const {
        return static_cast<int>(
            std::count_if(runs.begin(), runs.end(), [](const EngineCall& r) { return r.zeroes; }));
    }

    // An engine stand-in: the time of flight and the path as functions of the range,
    // and an angle that is not 0, as the engine leaves it.
    static std::function<void()> scripted(std::function<Number(std::int32_t)> timeOfFlight,
                                          std::function<Number(std::int32_t)> path) {
        return [timeOfFlight, path] {
            ShotStore& st = store();
            st.vTimeOfFlight = timeOfFlight(st.iTargetRange);
            st.vBulletPath = path(st.iTargetRange);
            st.vZeroAngle = D(0.05);
        };
    }

    std::vector<EngineCall> runs;
};

TEST_F(OptimumSearchTest, ARunMakesExactlyThreeZeroSearchesOneAtTheStartOfEachStep) {
    store().vVitalZone = I(6);
    const auto found = findOptimumSettings(100, 2650, recording(CalculateBallistics));
    ASSERT_TRUE(found);
    EXPECT_EQ(zeroSearches(), 3);

    // The rise search zeroes at the store's zero range, the other two at the optimum.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_TRUE(runs[0].zeroes);
    EXPECT_EQ(runs[0].targetRange, 0);
    EXPECT_EQ(runs[0].zeroRange, 100);
    const auto sightIn =
        std::find_if(runs.begin() + 1, runs.end(), [](const EngineCall& r) { return r.zeroes; });
    ASSERT_NE(sightIn, runs.end());
    EXPECT_EQ(sightIn->targetRange, 100);
    EXPECT_EQ(sightIn->zeroRange, found->maxOrdDistance);
    EXPECT_TRUE((sightIn + 1)->zeroes);
    EXPECT_EQ((sightIn + 1)->targetRange, found->maxOrdDistance);
    EXPECT_EQ(runs.back().targetRange, found->pointBlankRange);
    EXPECT_EQ(store().iTargetRange, 0);
    EXPECT_EQ(store().iMuzzleVelocity, 2650);
}

TEST_F(OptimumSearchTest, ARiseThatNeverReachesHalfTheZoneEndsAt495AndAPathThatNeverLeavesItAt500) {
    store().vVitalZone = I(20);
    const auto found = findOptimumSettings(
        100, 2650,
        recording(scripted([](std::int32_t) { return Number::f4Literal(0.01); },
                           [](std::int32_t) { return Number::f4Literal(1.5); })));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->maxOrdDistance, 495);
    EXPECT_EQ(found->pointBlankRange, 500);
    EXPECT_EQ(found->sightIn, QStringLiteral("1.50"));
    // 100 rise runs, the sight-in run, ranges 495 ... 499; the angle is searched once a step.
    EXPECT_EQ(runs.size(), 100u + 1u + 5u);
    EXPECT_EQ(zeroSearches(), 3);
    EXPECT_EQ(store().iTargetRange, 0);
}

TEST_F(OptimumSearchTest, TheZeroIsTheLastRangeBelowHalfTheZoneThePointBlankTheFirstBeyondIt) {
    // Half of a 6-inch zone is 3 inches. The rise 48.6 t^2 - 0.6 reaches 3 at t = 0.2722 s,
    // at 1/800 s a yard from 220 yards on. The path leaves 3 inches below at 262.
    store().vVitalZone = I(6);
    const auto found = findOptimumSettings(
        100, 2650,
        recording(scripted([](std::int32_t range) { return Number::f4(range / 800.0); },
                           [](std::int32_t range) {
                               return range >= 262 ? Number::f4Literal(-3.0)
                                                   : Number::f4Literal(-2.9999);
                           })));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->maxOrdDistance, 215);
    EXPECT_EQ(found->pointBlankRange, 262);
    EXPECT_EQ(found->initialTargetRange, 100);
}

TEST_F(OptimumSearchTest, TheRiseIsRoundedToFourPlacesAtEachProduct) {
    // t = 0.2079: t^2 = 0.04322241 rounds to 0.0432, and 48.6 x 0.0432 = 2.09952 to 2.0995;
    // the rise 2.0995 - 0.6 = 1.4995 stays below half of a 3-inch zone. Unrounded it
    // would be 1.5006 and the search would stop there.
    store().vVitalZone = I(3);
    const auto found = findOptimumSettings(
        100, 2650,
        recording(scripted(
            [](std::int32_t range) {
                return range <= 300 ? Number::f4Literal(0.2079) : Number::f4Literal(0.5);
            },
            [](std::int32_t) { return Number::f4Literal(-1.5); })));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->maxOrdDistance, 300);
}

struct NoOptimumCase {
    const char* name;
    std::int32_t firstRangeReaching; // the first range whose rise reaches half the zone
    std::size_t runs;
};

class NoOptimum : public OptimumSearchTest, public ::testing::WithParamInterface<NoOptimumCase> {};

// A previous search's zero range must never stand in for one that was not found.
TEST_P(NoOptimum, IsReportedAfterTheRiseSearchAlone) {
    store().vVitalZone = I(3);
    const auto reached = GetParam().firstRangeReaching;
    const auto found = findOptimumSettings(100, 2650,
                                           recording(scripted(
                                               [reached](std::int32_t range) {
                                                   return range >= reached
                                                              ? Number::f4Literal(1.0)
                                                              : Number::f4Literal(0.001);
                                               },
                                               [](std::int32_t) { return Number::f4Literal(0); })));
    EXPECT_FALSE(found);
    EXPECT_EQ(runs.size(), GetParam().runs);
    EXPECT_EQ(zeroSearches(), 1);
    EXPECT_EQ(store().iTargetRange, 0);
}

INSTANTIATE_TEST_SUITE_P(OptimumSearch, NoOptimum,
                         ::testing::Values(NoOptimumCase{"AtTheMuzzle", 0, 1},
                                           NoOptimumCase{"WithinFiveUnits", 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptimumSearchTest, TheSightInHeightIsThePathAtTheTargetRangeToTwoPlaces) {
    store().vVitalZone = I(6);
    const auto found = findOptimumSettings(
        150, 2700,
        recording(scripted([](std::int32_t range) { return Number::f4(range / 800.0); },
                           [](std::int32_t range) {
                               return range == 150 ? Number::f4Literal(2.455)
                                                   : Number::f4Literal(-5);
                           })));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->sightIn, QStringLiteral("2.46"));
    EXPECT_EQ(store().iMuzzleVelocity, 2700);
    EXPECT_EQ(store().iZeroRange, found->maxOrdDistance);
}

TEST_F(OptimumSearchTest, TheTargetRangeAtTheFoundZeroReadsZeroInchesHigh) {
    store().vVitalZone = I(6);
    const auto first = findOptimumSettings(100, 2650);
    ASSERT_TRUE(first);
    const auto again = findOptimumSettings(first->maxOrdDistance, 2650);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->maxOrdDistance, first->maxOrdDistance);
    EXPECT_EQ(again->sightIn, QStringLiteral("0.00"));
}

TEST_F(OptimumSearchTest, ALargerZoneGivesALongerZeroAndPointBlankRange) {
    std::int32_t previousZero = 0;
    std::int32_t previousPointBlank = 0;
    for (const int zone : {3, 5, 6, 10}) {
        placeDemoStore(100);
        store().vVitalZone = I(zone);
        const auto found = findOptimumSettings(100, 2650);
        ASSERT_TRUE(found) << zone;
        EXPECT_GT(found->maxOrdDistance, previousZero) << zone;
        EXPECT_GT(found->pointBlankRange, found->maxOrdDistance) << zone;
        EXPECT_GT(found->pointBlankRange, previousPointBlank) << zone;
        previousZero = found->maxOrdDistance;
        previousPointBlank = found->pointBlankRange;
    }
}

TEST_F(OptimumSearchTest, InMetresTheRangesAreMetres) {
    ShotStore& st = store();
    st.vRangeUnitFactor = Number::f4Literal(1.093);
    st.sRangeUnitName = QStringLiteral("Metres");
    st.vVitalZone = I(6);
    const auto metres = findOptimumSettings(100, 2650);
    placeDemoStore(100);
    st.vVitalZone = I(6);
    const auto yards = findOptimumSettings(100, 2650);
    ASSERT_TRUE(metres && yards);
    // The same flight, counted in the longer unit.
    EXPECT_LT(metres->maxOrdDistance, yards->maxOrdDistance);
    EXPECT_LT(metres->pointBlankRange, yards->pointBlankRange);
}

const OptimumSettings kPartExample{QStringLiteral("2.45"), 225, 100, 262};

TEST(OptimumTexts, TheWindowShowsTwoLines) {
    EXPECT_EQ(optimumOutputText(kPartExample, QStringLiteral("Yards")),
              QStringLiteral("2.45 Inches high at 100 Yards for a 225 Yards Zero.\r\n"
                             " Point blank range is at 262 Yards"));
}

TEST(OptimumTexts, TheReportGetsTwoSentences) {
    EXPECT_EQ(optimumSightsSentence(QStringLiteral("7.5"), kPartExample, QStringLiteral("Metres")),
              QStringLiteral("Target/Vital Zone: 7.5 inches - Set Sights To Shoot 2.45 Inches "
                             "High At 100 Metres For A 225 Metres Zero."));
    EXPECT_EQ(optimumPBRSentence(kPartExample, QStringLiteral("Metres")),
              QStringLiteral("Point Blank Range Is At 262 Metres"));
}

} // namespace
