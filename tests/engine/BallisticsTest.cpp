// The trajectory engine: the call protocol, its edge cases, the mended faults and
// a hand-checkable sanity case.
#include "Ballistics.h"
#include "Errors.h"
#include "ShotHarness.h"
#include "ShotStore.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

// Each test starts in the C locale with the search memo cleared, so no earlier zero search carries
// into it.
class Engine : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        ballistics::clearSearchMemo();
    }

    // The .308 load (2650 ft/s, G1 0.462, 168 gr, sight 1.5 in, 100-yard zero,
    // standard air, no wind) with the pairs given, stored with the main
    // calculation's kinds.
    static void place(const QStringList& pairs = {}) {
        // A failing ASSERT here returns from place only. The test still records the failure, but
        // the lines after the call go on running.
        const QString error = shot::place(pairs);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    // A short name for the shared store that place fills and the engine reads and writes.
    static ShotStore& s() { return store(); }

    // vZeroAngle is reset before every call so that CalculateBallistics runs the zero search again
    // rather than using a handed-in angle, as AHandedInAngleSkipsTheSearch shows.
    static void call(int targetRange) {
        s().iTargetRange = targetRange;
        s().vZeroAngle = I(0);
        CalculateBallistics();
    }
};

TEST_F(Engine, SanityOfTheThreeOhEight) {
    place();
    // Range 0 reports the speed at the zero range (where the search stopped), so the
    // table starts at 100 yards.
    double previous = 2651;
    for (int range = 100; range <= 1000; range += 100) {
        call(range);
        const double v = s().vVelocityAtRange.num().toDouble();
        EXPECT_LT(v, previous) << "at " << range;
        previous = v;
    }
    // At 1000 yards the pinned value is about 1166 ft/s, so a 30 ft/s margin catches only gross
    // changes.
    EXPECT_NEAR(previous, 1166, 30);
    // The bullet path at 1000 yards must lie between -300 and -500; the pinned value is -416.6472.
    EXPECT_LT(s().vBulletPath.num().toDouble(), -300);
    EXPECT_GT(s().vBulletPath.num().toDouble(), -500);

    s().bGraphMode = true;
    call(100);
    // In graph mode the path at the zero range comes out near zero but not exactly zero, unlike
    // the exact 0 checked in PathAtTheZeroRangeIsExactlyZeroOutsideGraphMode.
    EXPECT_NEAR(s().vBulletPath.num().toDouble(), 0, 0.1);
}

// Every output of the main calculation, pinned: a change of any rounding shows here.
TEST_F(Engine, MainCalculationOutputsArePinned) {
    struct Pinned {
        QStringList pairs;
        QStringList outputs;
    };
    // Each case lists pairs that override the default load, followed by every output of the main
    // calculation in the text form shot::outputs gives.
    const Pinned cases[] = {
        {{},
         {"vVelocityAtRange=1166.1775583774265", "vEnergyAtRange=507.27126200578783",
          "vTimeOfFlight=1.7472", "vDropAtRange=-456.8568", "vBulletPath=-416.6472", "vWindDrift=0",
          "vLeadFeet=0.0000", "vLeadInches=0.0000", "vMOAFactor=95.4930", "vMOAAtRange=43.7740",
          "vElevationMOA=39.8588", "vZeroAngle=0.065475463867187514"}},
        {{"vRangeUnitFactor=1.093", "iTargetRange=500"},
         {"vVelocityAtRange=1708.6248384985693", "vEnergyAtRange=1088.9409522809858",
          "vTimeOfFlight=0.7723", "vDropAtRange=-99.9651", "vBulletPath=-78.4992", "vWindDrift=0",
          "vLeadFeet=0.0000", "vLeadInches=0.0000", "vMOAFactor=87.3360", "vMOAAtRange=17.7205",
          "vElevationMOA=13.6506", "vZeroAngle=0.067184448242187514"}},
        {{"vWindSpeed=15", "iWindDirection=225", "vTargetSpeed=14.66"},
         {"vVelocityAtRange=1182.4918574870653", "vEnergyAtRange=521.5635320335241",
          "vTimeOfFlight=1.7356", "vDropAtRange=-452.6024", "vBulletPath=-412.4532",
          "vWindDrift=112.6591", "vLeadFeet=25.4439", "vLeadInches=305.3262", "vMOAFactor=95.4930",
          "vMOAAtRange=43.3634", "vElevationMOA=39.4482", "vZeroAngle=0.065475463867187514"}},
        {{"iDragFunction=7", "vBallisticCoefficient=0.243", "vAltitude=5000", "vTemperature=20",
          "vPressure=24.5", "vHumidity=80"},
         {"vVelocityAtRange=1451.3597061988266", "vEnergyAtRange=785.70772526338249",
          "vTimeOfFlight=1.5311", "vDropAtRange=-373.9647", "vBulletPath=-335.1240", "vWindDrift=0",
          "vLeadFeet=0.0000", "vLeadInches=0.0000", "vMOAFactor=95.4930", "vMOAAtRange=35.8576",
          "vElevationMOA=31.9806", "vZeroAngle=0.0648345947265625"}},
        {{"iTargetRange=2500", "iZeroRange=300"},
         {"vVelocityAtRange=695.53235842445793", "vEnergyAtRange=180.44530184591937",
          "vTimeOfFlight=7.0834", "vDropAtRange=-6533.9371", "vBulletPath=-6806.7324",
          "vWindDrift=0", "vLeadFeet=0.0000", "vLeadInches=0.0000", "vMOAFactor=95.4930",
          "vMOAAtRange=249.6378", "vElevationMOA=240.8715", "vZeroAngle=0.14622497558593744"}},
    };
    for (const Pinned& c : cases) {
        // Every case runs twice: first with the memo cleared, then replayed from the memo the
        // first run filled. Both runs must give the same texts.
        for (bool memo : {false, true}) {
            if (!memo)
                ballistics::clearSearchMemo();
            place(c.pairs);
            shot::run(true);
            EXPECT_EQ(shot::outputs(), c.outputs) << c.pairs.join(' ').toStdString();
        }
    }
}

// The raw-count loops are a speed-up only: switched off, every output is the same.
TEST_F(Engine, FastPathsGiveTheStoreOfTheExactOnes) {
    const QStringList loads[] = {
        {},
        {"vRangeUnitFactor=1.093", "iTargetRange=500"},
        {"vWindSpeed=15", "iWindDirection=225", "vTargetSpeed=14.66"},
        {"iDragFunction=7", "vBallisticCoefficient=0.243", "vAltitude=5000", "iTargetRange=1500"},
        {"iDragFunction=2", "iMuzzleVelocity=1200", "iTargetRange=300", "iFiringAngle=-20"},
    };
    for (const QStringList& pairs : loads) {
        place(pairs);
        // useFastPaths is a global switch and SetUp does not reset it, so it is turned back on
        // after each comparison.
        ballistics::useFastPaths(true);
        shot::run(true);
        const QStringList fast = shot::outputs();
        place(pairs);
        ballistics::useFastPaths(false);
        shot::run(true);
        EXPECT_EQ(shot::outputs(), fast) << pairs.join(' ').toStdString();
        ballistics::useFastPaths(true);
    }
}

// Drop, drift and MOA are given marker texts beforehand, so reading those texts back proves a zero
// target range leaves those outputs unwritten.
TEST_F(Engine, TargetRangeZeroStopsAtTheZeroRange) {
    place();
    s().vDropAtRange = Tagged::text(QStringLiteral("-2.60"));
    s().vWindDrift = Tagged::text(QStringLiteral("0.00"));
    s().vMOAAtRange = Tagged::text(QStringLiteral("kept"));
    call(0);
    EXPECT_EQ(s().vBulletPath.num().kind(), Kind::Double);
    // A path of -1.5 is minus the 1.5 inch sight height.
    EXPECT_EQ(s().vBulletPath.num().toDouble(), -1.5);
    EXPECT_EQ(s().vTimeOfFlight.num().kind(), Kind::Double);
    EXPECT_NEAR(s().vTimeOfFlight.num().toDouble(), 1 / 2460.0, 1e-6);
    EXPECT_NEAR(s().vVelocityAtRange.num().toDouble(), 2460, 5);
    EXPECT_EQ(s().vDropAtRange.str(), QStringLiteral("-2.60"));
    EXPECT_EQ(s().vWindDrift.str(), QStringLiteral("0.00"));
    EXPECT_EQ(s().vMOAAtRange.str(), QStringLiteral("kept"));
}

TEST_F(Engine, PathAtTheZeroRangeIsExactlyZeroOutsideGraphMode) {
    place();
    call(100);
    // Outside graph mode the path at the zero range is stored as the integer 0. In graph mode it
    // is an F4 value with a nonzero count.
    EXPECT_EQ(s().vBulletPath.num().kind(), Kind::Integer);
    EXPECT_EQ(s().vBulletPath.num().intValue(), 0);
    s().bGraphMode = true;
    call(100);
    EXPECT_EQ(s().vBulletPath.num().kind(), Kind::F4);
    EXPECT_NE(s().vBulletPath.num().count(), 0);
}

TEST_F(Engine, MoaFactorFollowsTheRangeUnit) {
    place({"vRangeUnitFactor=1.093"});
    call(300);
    // The count is in ten-thousandths, so 873360 is the 87.3360 shown in the pinned outputs.
    EXPECT_EQ(s().vMOAFactor.num().count(), 873360);
    place({"vRangeUnitFactor=1"});
    call(300);
    EXPECT_EQ(s().vMOAFactor.num().count(), 954930);
    // A unit factor restored from saved text behaves as the number it holds.
    s().vRangeUnitFactor = Tagged::text(QStringLiteral("1"));
    call(300);
    EXPECT_EQ(s().vMOAFactor.num().count(), 954930);
}

TEST_F(Engine, DriftIsNeverNegativeAndACrossWindGivesIt) {
    // Crosswinds from either side and both diagonal directions must each give a positive drift
    // stored as a Double.
    for (int direction : {90, 270, 45, 315}) {
        place({"vWindSpeed=10", QStringLiteral("iWindDirection=%1").arg(direction)});
        call(500);
        EXPECT_GT(s().vWindDrift.num().toDouble(), 5) << direction;
        EXPECT_EQ(s().vWindDrift.num().kind(), Kind::Double);
    }
    place({"vWindSpeed=10", "iWindDirection=90"});
    call(500);
    // A wind from 90 degrees is a pure crosswind, so its head-wind part is zero.
    EXPECT_NEAR(s().vHeadWind.num().toDouble(), 0, 1e-6);
}

TEST_F(Engine, HeadWindIsConvertedToFeetPerSecond) {
    place({"vWindSpeed=10", "iWindDirection=0"});
    call(1000);
    // A 10 mph wind straight ahead is 10 × 1.466 = 14.66 ft/s of head wind. From 180 degrees it
    // becomes -14.66 ft/s, a tail wind.
    EXPECT_DOUBLE_EQ(s().vHeadWind.num().toDouble(), 14.66);
    const double headWind = s().vVelocityAtRange.num().toDouble();
    place({"vWindSpeed=10", "iWindDirection=180"});
    call(1000);
    EXPECT_DOUBLE_EQ(s().vHeadWind.num().toDouble(), -14.66);
    const double tailWind = s().vVelocityAtRange.num().toDouble();
    place();
    call(1000);
    const double calm = s().vVelocityAtRange.num().toDouble();
    EXPECT_LT(headWind, calm);
    EXPECT_GT(tailWind, calm);
}

TEST_F(Engine, MainTimeStepIsTheRoundedInverseSpeed) {
    // Without a drag table the bullet keeps its speed, so the step is that of the muzzle.
    for (auto [mv, step] : {std::pair{3000, 3}, std::pair{2500, 4}, std::pair{2000, 5}}) {
        place({"iDragFunction=3", QStringLiteral("iMuzzleVelocity=%1").arg(mv)});
        call(200);
        EXPECT_EQ(s().vTimeStep.num().kind(), Kind::F4);
        EXPECT_EQ(s().vTimeStep.num().count(), step) << mv;
        // Allows 1 ft/s of loss, because drag code 3 has no table.
        EXPECT_GE(s().vVelocityAtRange.num().toDouble(), mv - 1);
    }
}

TEST_F(Engine, DragCodesWithoutATableFlyPracticallyWithoutDrag) {
    // None of these codes has a drag table. Each still flies, with vRetardResult holding the
    // integer -1.
    for (int code : {0, 3, 4, 9}) {
        place({QStringLiteral("iDragFunction=%1").arg(code)});
        call(1000);
        EXPECT_GT(s().vVelocityAtRange.num().toDouble(), 2640) << code;
        EXPECT_EQ(s().vRetardResult.num().kind(), Kind::Integer);
        EXPECT_EQ(s().vRetardResult.num().intValue(), -1);
    }
}

TEST_F(Engine, ZeroSearchEndsAfterSeventeenHalvings) {
    place();
    call(100);
    EXPECT_EQ(s().iSearchDone, 1);
    // 131072 is 2 to the 17th, so the step left is the first step halved seventeen times.
    EXPECT_EQ(std::fabs(s().vAngleStep.num().toDouble()), 0.244346095 / 131072);
    const double lastTried = s().vBoreAngle.num().toDouble() - s().vAngleStep.num().toDouble();
    // vZeroAngle must equal the bore angle converted to degrees with the program's 3.14159265,
    // rebuilt here as the last angle tried plus the step.
    EXPECT_NEAR(s().vZeroAngle.num().toDouble(),
                lastTried * 180 / 3.14159265 + s().vAngleStep.num().toDouble() * 180 / 3.14159265,
                1e-12);
    // Within 0.01 MOA of the search's last step.
    EXPECT_LT(std::fabs(s().vAngleStep.num().toDouble()), 0.01 / 60 * 3.14159265 / 180);
    // The kept start of the main integration lies just past the zero range.
    EXPECT_GT(s().vKeptX.num().toDouble(), 300);
    EXPECT_LT(s().vKeptX.num().toDouble(), 302);
    EXPECT_TRUE(s().vPathX.num() == s().vKeptX.num());
}

TEST_F(Engine, AHandedInAngleSkipsTheSearch) {
    place();
    call(500);
    const Number angle = s().vZeroAngle.num();
    const double searchedTime = s().vTimeOfFlight.num().toDouble();
    const double searchedVelocity = s().vVelocityAtRange.num().toDouble();

    // A sentinel value: the zero search would overwrite it.
    s().vBoreAngle = I(12345); // would change if a search ran
    s().iTargetRange = 500;
    CalculateBallistics(); // vZeroAngle still holds the angle found
    EXPECT_TRUE(s().vZeroAngle.num().sameAs(angle));
    EXPECT_EQ(s().vBoreAngle.num().intValue(), 12345);
    const double handedTime = s().vTimeOfFlight.num().toDouble();
    EXPECT_NE(handedTime, searchedTime);
    // The handed-in angle gives a slightly different time of flight, within a millisecond of the
    // searched one.
    EXPECT_NEAR(handedTime, searchedTime, 0.001);
    EXPECT_NEAR(s().vVelocityAtRange.num().toDouble(), searchedVelocity, 1);
}

TEST_F(Engine, TextInputsBehaveAsTheirDoubles) {
    place({"iTargetRange=700"});
    shot::run(true);
    const QStringList asDoubles = shot::outputs();
    place({"iTargetRange=700"});
    // The same values as the default doubles, given as text instead.
    s().vBallisticCoefficient = Tagged::text(QStringLiteral("0.462"));
    s().vSightHeight = Tagged::text(QStringLiteral("1.5"));
    shot::run(true);
    EXPECT_EQ(shot::outputs(), asDoubles);
}

TEST_F(Engine, InputsThatCannotBeComputedAreRefused) {
    using R = BallisticsError::Reason;
    struct Bad {
        QStringList pairs;
        R reason;
    };
    const Bad cases[] = {
        {{"iMuzzleVelocity=0"}, R::MuzzleVelocity},
        {{"iMuzzleVelocity=-100"}, R::MuzzleVelocity},
        {{"vBallisticCoefficient=0"}, R::BallisticCoeff},
        {{"vBallisticCoefficient=-0.2"}, R::BallisticCoeff},
        {{"vBallisticCoefficient=0.00001"}, R::BallisticCoeff}, // corrected value rounds to 0
        {{"vPressure=0"}, R::Pressure},
        {{"vPressure=-3"}, R::Pressure},
        {{"vAltitude=200000"}, R::Altitude},
    };
    for (const Bad& c : cases) {
        place(c.pairs);
        // A marker text set before each call. Checking it afterwards proves a refused input leaves
        // the store unchanged.
        s().vVelocityAtRange = Tagged::text(QStringLiteral("2460"));
        try {
            call(300);
            ADD_FAILURE() << "accepted " << c.pairs.join(' ').toStdString();
        } catch (const BallisticsError& e) {
            EXPECT_EQ(e.reason(), c.reason) << c.pairs.join(' ').toStdString();
            EXPECT_FALSE(e.message().isEmpty());
        }
        EXPECT_EQ(s().vVelocityAtRange.str(), QStringLiteral("2460"));
    }
}

// Inputs the windows accept that would never finish: each ends with the
// out-of-range error, leaves the store untouched and takes bounded time.
TEST_F(Engine, ShotsThatCannotArriveEndWithOutOfRange) {
    using R = BallisticsError::Reason;
    struct Hang {
        const char* name;
        QStringList pairs;
        R reason;
    };
    // Each case holds a name used in failure messages, the pairs that make the shot unable to
    // arrive, and whether the zero or the target range must be reported.
    const Hang cases[] = {
        {"RimfireAt2500",
         {"iMuzzleVelocity=1200", "vBallisticCoefficient=0.12", "iBulletWeight=40",
          "iTargetRange=2500"},
         R::TargetOutOfRange},
        {"SlowLoadLongZero",
         {"iMuzzleVelocity=300", "vBallisticCoefficient=0.1", "iZeroRange=400"},
         R::ZeroOutOfRange},
        {"SmallestCoefficient", {"vBallisticCoefficient=0.001"}, R::ZeroOutOfRange},
        {"TimeStepRoundsToZero", {"iMuzzleVelocity=20000"}, R::TargetOutOfRange},
        {"FastestWholeNumber", {"iMuzzleVelocity=2147483647"}, R::TargetOutOfRange},
        {"StraightUpPastTheTop", {"iFiringAngle=90", "iTargetRange=5000"}, R::TargetOutOfRange},
        {"SteepUpPastTheTop", {"iFiringAngle=80", "iTargetRange=5000"}, R::TargetOutOfRange},
        {"ZeroFarBeyondReach", {"iZeroRange=100000"}, R::ZeroOutOfRange},
    };
    for (const Hang& c : cases) {
        place(c.pairs);
        // A marker text that must survive the error untouched.
        s().vBulletPath = Tagged::text(QStringLiteral("untouched"));
        const auto start = std::chrono::steady_clock::now();
        try {
            // Calls with the target range place stored, so that a pair setting iTargetRange takes
            // effect.
            call(s().iTargetRange);
            ADD_FAILURE() << c.name << " finished";
        } catch (const BallisticsError& e) {
            EXPECT_EQ(e.reason(), c.reason) << c.name;
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Out of range"))) << c.name;
        }
        EXPECT_EQ(s().vBulletPath.str(), QStringLiteral("untouched")) << c.name;
        // Generous: a bound, not a speed goal.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << c.name;
    }
}

TEST_F(Engine, SteepButReachableShotsStillCompute) {
    // Straight up, straight down and both 45-degree angles must all compute at 500 yards.
    for (int angle : {-90, -45, 45, 90}) {
        place({QStringLiteral("iFiringAngle=%1").arg(angle), "iTargetRange=500"});
        EXPECT_NO_THROW(shot::run(true)) << angle;
    }
}

TEST_F(Engine, TheMemoOfTheSearchGivesTheSameStore) {
    place({"iZeroRange=300"});
    call(700);
    QStringList first;
    // Records every store name with its value text, using an empty text where storeValueText
    // returns none.
    for (const QString& name : storeNames())
        first << name + QLatin1Char('=') + storeValueText(name).value_or(QString());
    call(700); // replayed from the memo
    QStringList second;
    for (const QString& name : storeNames())
        second << name + QLatin1Char('=') + storeValueText(name).value_or(QString());
    // The replayed run must leave every store value identical, not only the reported outputs.
    EXPECT_EQ(first, second);
}

} // namespace
