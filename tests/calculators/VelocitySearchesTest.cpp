// The two searches over a fake engine whose answer is known: which value they find,
// how many runs it takes, the inputs each run gets, and the ranges they give back.

#include "VelocitySearches.h"
#include "Errors.h"
#include "ShotStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kTargetBefore = 1000;
constexpr std::int32_t kZeroBefore = 100;

// Counts its runs, keeps what each one was given, and checks that the zero search was
// asked for: the real engine leaves the angle it found in vZeroAngle.
class FakeEngine {
public:
    struct Run {
        Number coefficient;
        std::int32_t muzzleVelocity;
        std::int32_t zeroRange;
        std::int32_t targetRange;
    };

    // Sets the engine's output for the current store; returns false when the bullet
    // cannot reach the ranges.
    using Answer = std::function<bool(ShotStore&)>;
    explicit FakeEngine(Answer answer) : answer_(std::move(answer)) {}

    EngineCall call() {
        return [this] {
            ShotStore& st = store();
            EXPECT_TRUE(st.vZeroAngle.num() == I(0)) << "no zero search asked for";
            runs.push_back({st.vBallisticCoefficient.num(), st.iMuzzleVelocity, st.iZeroRange,
                            st.iTargetRange});
            if (throwOnRun == static_cast<int>(runs.size()))
                throw NumberError(NumberError::Reason::Overflow);
            if (!answer_(st))
                throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
            st.vZeroAngle = D(0.05);
        };
    }

    std::vector<Run> runs;
    int throwOnRun = 0;

private:
    Answer answer_;
};

class SearchTest : public ::testing::Test {
protected:
    SearchTest() {
        resetStore();
        store().iTargetRange = kTargetBefore;
        store().iZeroRange = kZeroBefore;
    }

    static void expectRangesBack() {
        EXPECT_EQ(store().iTargetRange, kTargetBefore);
        EXPECT_EQ(store().iZeroRange, kZeroBefore);
        EXPECT_EQ(store().iSavedTargetRange, kTargetBefore);
        EXPECT_EQ(store().iSavedZeroRange, kZeroBefore);
    }
};

// The speed at the distance for a coefficient in thousandths; below 0 when the bullet
// does not get there.
using SpeedCurve = std::function<double(int thousandths)>;

// 1000 ft/s plus 1 ft/s per thousandth, so V2 = 1000 + 1000 x the coefficient at which
// it is met; short of the distance below `reachFrom` thousandths.
SpeedCurve straight(int reachFrom = 0) {
    return [reachFrom](int t) { return t < reachFrom ? -1.0 : 1000.0 + t; };
}
// Level for ten thousandths at a time: V2 is met on a whole stretch.
SpeedCurve steps() {
    return [](int t) { return 1000.0 + 10 * (t / 10); };
}
// The exponential decay that the bracket's interpolation expects.
SpeedCurve decay() {
    return [](int t) { return 3000 * std::exp(-0.35 * 1000 / t); };
}

FakeEngine::Answer speedAtDistance(SpeedCurve curve) {
    return [curve](ShotStore& st) {
        const double speed = curve(static_cast<int>(st.vBallisticCoefficient.num().count() / 10));
        if (speed < 0)
            return false;
        st.vVelocityAtRange = D(speed);
        return true;
    };
}

BCSearch searchFor(int velocity2) {
    return BCSearch{150, 3000, velocity2, 168, 7};
}

// The search as described: up by 0.01 from 0.01 until the speed exceeds V2 (at most
// 1.49), then down by 0.001 until it falls below, failing when the bullet no longer
// gets there or the coefficient would reach 0. Thousandths, or -1 for no result.
int steppedSearch(const SpeedCurve& speed, int velocity2) {
    int b = 10;
    while (!(speed(b) > velocity2)) {
        b += 10;
        if (b >= 1500)
            return -1;
    }
    for (;;) {
        const double v = speed(b);
        if (v < 0)
            return -1;
        if (v < velocity2)
            return b;
        if (--b <= 0)
            return -1;
    }
}

struct BCCase {
    const char* name;
    int velocity2;
    int reachFrom;
    int expected; // thousandths, -1 for "Velocities invalid!"
};

const BCCase kBCCases[] = {
    {"BetweenHundredths", 1412, 0, 411},
    {"MetExactlyOnAHundredth", 1400, 0, 399},
    {"FirstTrialAlreadyFaster", 1005, 0, 4},
    {"NeverBelowBeforeZero", 1000, 0, -1},
    {"NeverFastEnough", 2490, 0, -1},
    {"FastestTrialJustEnough", 2489, 0, 1488},
    {"ShortCoefficientsSkipped", 1355, 300, 354},
    {"StopsReachingOnTheWayDown", 1200, 300, -1},
};

class BCSearchCase : public SearchTest, public ::testing::WithParamInterface<BCCase> {};

TEST_P(BCSearchCase, FindsWhatSteppingFindsAndGivesTheRangesBack) {
    const BCCase& c = GetParam();
    ASSERT_EQ(steppedSearch(straight(c.reachFrom), c.velocity2), c.expected) << "the case";
    FakeEngine engine(speedAtDistance(straight(c.reachFrom)));
    const std::optional<Number> found = findBCFromVelocities(searchFor(c.velocity2), engine.call());

    if (c.expected < 0) {
        EXPECT_FALSE(found);
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->kind(), Kind::F4);
        EXPECT_EQ(found->count(), 10 * c.expected);
        EXPECT_TRUE(store().vBallisticCoefficient == Tagged(*found));
    }
    // Never more runs than the steps would take: 149 up, 11 down.
    EXPECT_LE(engine.runs.size(), 149u + 11u);
    for (const FakeEngine::Run& run : engine.runs) {
        EXPECT_GT(run.coefficient.count(), 0) << "a run with a coefficient of 0";
        EXPECT_LT(run.coefficient.count(), 15000);
    }
    expectRangesBack();
}

INSTANTIATE_TEST_SUITE_P(Velocities, BCSearchCase, ::testing::ValuesIn(kBCCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CurveCase {
    const char* name;
    SpeedCurve curve;
};

void PrintTo(const CurveCase& c, std::ostream* out) {
    *out << c.name;
}

class BCSearchCurve : public SearchTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(BCSearchCurve, AgreesWithSteppingForEverySecondVelocityInAFewRuns) {
    const SpeedCurve& curve = GetParam().curve;
    for (int velocity2 = 300; velocity2 <= 3000; ++velocity2) {
        FakeEngine engine(speedAtDistance(curve));
        const std::optional<Number> found =
            findBCFromVelocities(searchFor(velocity2), engine.call());
        ASSERT_EQ(found ? static_cast<int>(found->count() / 10) : -1,
                  steppedSearch(curve, velocity2))
            << "V2 " << velocity2;
        ASSERT_LE(engine.runs.size(), 20u) << "V2 " << velocity2;
        expectRangesBack();
    }
}

const CurveCase kCurves[] = {
    {"Straight", straight()},
    {"StraightShortBelow250", straight(250)},
    {"Steps", steps()},
    {"Decay", decay()},
};

INSTANTIATE_TEST_SUITE_P(Curves, BCSearchCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTest, BCSearchRunsFromTheDistanceUnderStandardAir) {
    ShotStore& st = store();
    st.vAltitude = I(5000);
    st.vTemperature = I(90);
    st.vPressure = D(25.1);
    st.vHumidity = I(80);
    st.vWindSpeed = I(10);
    st.iWindDirection = 90;
    st.iDragFunction = 1;
    FakeEngine engine(speedAtDistance(straight()));
    ASSERT_TRUE(findBCFromVelocities(searchFor(1412), engine.call()));

    for (const FakeEngine::Run& run : engine.runs) {
        EXPECT_EQ(run.zeroRange, 150);
        EXPECT_EQ(run.targetRange, 0);
        EXPECT_EQ(run.muzzleVelocity, 3000);
        EXPECT_EQ(run.coefficient.kind(), Kind::F4);
    }
    EXPECT_TRUE(st.vAltitude == Tagged(I(0)));
    EXPECT_TRUE(st.vTemperature == Tagged(I(59)));
    EXPECT_TRUE(st.vPressure == Tagged(Number::f4Literal(29.92)));
    EXPECT_TRUE(st.vHumidity == Tagged(I(0)));
    EXPECT_TRUE(st.vWindSpeed == Tagged(I(0)));
    EXPECT_EQ(st.iWindDirection, 0);
    EXPECT_EQ(st.iBulletWeight, 168);
    EXPECT_EQ(st.iDragFunction, 7);
}

TEST_F(SearchTest, BCSearchWithoutADragTableKeepsTheStoresCode) {
    store().iDragFunction = 5;
    FakeEngine engine(speedAtDistance(straight()));
    BCSearch search = searchFor(1412);
    search.dragFunction = std::nullopt;
    findBCFromVelocities(search, engine.call());
    EXPECT_EQ(store().iDragFunction, 5);
}

TEST_F(SearchTest, AnEngineFailureEndsEitherSearchWithTheRangesBack) {
    FakeEngine bcEngine(speedAtDistance(straight()));
    bcEngine.throwOnRun = 3;
    EXPECT_THROW(findBCFromVelocities(searchFor(1412), bcEngine.call()), NumberError);
    expectRangesBack();

    FakeEngine mvEngine([](ShotStore& st) {
        st.vBulletPath = Number::f4(-1e5 / st.iMuzzleVelocity);
        return true;
    });
    mvEngine.throwOnRun = 5;
    EXPECT_THROW(findMVFromDrop({100, 200, -41, QStringLiteral("0.462")}, mvEngine.call()),
                 NumberError);
    expectRangesBack();
}

// The path at the target range: -100000 / muzzle velocity inches, so the path rises
// with the velocity and a drop of d is met at 100000 / -d ft/s. Below `reachFrom`
// ft/s the bullet does not reach the ranges.
FakeEngine::Answer pathAtTarget(int reachFrom = 0) {
    return [reachFrom](ShotStore& st) {
        if (st.iMuzzleVelocity < reachFrom)
            return false;
        st.vBulletPath = Number::f4(-1e5 / st.iMuzzleVelocity);
        return true;
    };
}

struct DropCase {
    const char* name;
    double drop;
    int reachFrom;
    std::optional<std::int32_t> velocity;
    std::size_t runs;
};

const DropCase kDropCases[] = {
    // Up to 2450 in fifties (40 runs), then down from 2450 to 2439 (12 runs).
    {"Found", -41, 0, 2439, 52},
    {"OnlyAbove4450", -20, 0, std::nullopt, 80},
    {"AlreadyAboveAt500", -250, 0, std::nullopt, 2},
    {"ShortVelocitiesSkipped", -41, 1000, 2439, 52},
    {"StopsReachingOnTheWayDown", -41, 2445, std::nullopt, 47},
};

class DropSearchCase : public SearchTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropSearchCase, StepsUpInFiftiesAndDownInOnes) {
    const DropCase& c = GetParam();
    FakeEngine engine(pathAtTarget(c.reachFrom));
    const std::optional<std::int32_t> found =
        findMVFromDrop({100, 200, c.drop, QStringLiteral("0.462")}, engine.call());
    EXPECT_EQ(found, c.velocity);
    EXPECT_EQ(engine.runs.size(), c.runs);
    expectRangesBack();
}

INSTANTIATE_TEST_SUITE_P(Drops, DropSearchCase, ::testing::ValuesIn(kDropCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTest, DropSearchRunsTheRangePairWithTheCoefficientAsTyped) {
    FakeEngine engine(pathAtTarget());
    findMVFromDrop({50, 100, -41, QStringLiteral("0.462")}, engine.call());
    ASSERT_FALSE(engine.runs.empty());
    EXPECT_EQ(engine.runs.front().muzzleVelocity, 500);
    for (const FakeEngine::Run& run : engine.runs) {
        EXPECT_EQ(run.zeroRange, 50);
        EXPECT_EQ(run.targetRange, 100);
    }
    EXPECT_TRUE(store().vBallisticCoefficient == Tagged::text(QStringLiteral("0.462")));
    EXPECT_EQ(store().iMuzzleVelocity, 2439);
}

TEST_F(SearchTest, DropSearchFailsAt500AndTheVelocityStaysThere) {
    FakeEngine engine(pathAtTarget());
    EXPECT_FALSE(findMVFromDrop({100, 200, -250, QStringLiteral("0.462")}, engine.call()));
    EXPECT_EQ(store().iMuzzleVelocity, 499);
}

} // namespace
