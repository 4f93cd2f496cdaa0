// The engine's checks of its inputs: every input outside its range is named with
// that range before anything is computed, inputs that used to hang the zero search
// or blame the wrong cause are among them, and every value the windows accept
// passes.
#include "ShotChecks.h"
#include "Ballistics.h"
#include "Errors.h"
#include "ShotHarness.h"
#include "ShotStore.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using R = BallisticsError::Reason;

struct Refused {
    const char* name;
    QStringList pairs;
    R reason;
    const char* message;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

const Refused kRefused[] = {
    // Each of these hung in the zero search or took seconds to fail.
    {"NegativeZeroRangeBelowTheBore",
     {"vSightHeight=-1.5", "iZeroRange=-1"},
     R::ZeroRange,
     "The zero range must be between 1 and 100000 yards or metres."},
    {"NegativeUnitFactorBelowTheBore",
     {"vSightHeight=-1.5", "vRangeUnitFactor=-1"},
     R::RangeUnitFactor,
     "The range unit factor must be between 0.1 and 10 yards per unit."},
    {"ZeroRangeZeroFarBelowTheBore", {"vSightHeight=-100", "iZeroRange=0"}, R::ZeroRange, nullptr},
    {"UnitFactorZero", {"vRangeUnitFactor=0"}, R::RangeUnitFactor, nullptr},
    // Each of these used to be reported as a shot out of range or as bad air.
    {"WindOf1000Mph",
     {"vWindSpeed=1000"},
     R::WindSpeed,
     "The wind speed must be between 0 and 200 Mph."},
    {"AltitudeFarBelowTheSea",
     {"vAltitude=-100000"},
     R::Altitude,
     "The altitude must be between -5000 and 40000 feet."},
    {"TargetFasterThanAnyBullet",
     {"vTargetSpeed=1e15"},
     R::TargetSpeed,
     "The moving target speed must be between -100000 and 100000 ft/s."},
    {"ColdAndOverSaturated",
     {"vTemperature=-400", "vHumidity=1000"},
     R::Temperature,
     "The temperature must be between -100 and 160 degrees fahrenheit."},
    {"HumidityAbove100",
     {"vHumidity=101"},
     R::Humidity,
     "The humidity must be between 0 and 100 percent."},
    {"CoefficientOf1e15",
     {"vBallisticCoefficient=1e15"},
     R::BallisticCoeff,
     "The ballistic coefficient must be greater than 0 (also after it is corrected for the air) "
     "and at most 10."},
    {"NegativeBulletWeight",
     {"iBulletWeight=-168"},
     R::BulletWeight,
     "The bullet weight must be between 0 and 100000 grains."},
    {"SightHeightOfAFoot",
     {"vSightHeight=101"},
     R::SightHeight,
     "The sight height must be between -100 and 100 inches."},
    {"FiringAngleBeyondStraightUp",
     {"iFiringAngle=91"},
     R::FiringAngle,
     "The firing angle must be between -90 and 90 degrees."},
    {"NegativeTargetRange",
     {"iTargetRange=-1"},
     R::TargetRange,
     "The target range must be between 0 and 100000 yards or metres."},
    {"PressureBelowFive",
     {"vPressure=4.99"},
     R::Pressure,
     "The barometric pressure must be between 5 and 40 In Hg."},
    {"TemperatureAbove160", {"vTemperature=161"}, R::Temperature, nullptr},
    {"AltitudeAbove40000", {"vAltitude=40001"}, R::Altitude, nullptr},
    {"WindDirectionBeyondATurn",
     {"iWindDirection=361"},
     R::WindDirection,
     "The wind direction must be between -360 and 360 degrees."},
    {"NegativeWind", {"vWindSpeed=-1"}, R::WindSpeed, nullptr},
};

class RefusedInput : public testing::TestWithParam<Refused> {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        ballistics::clearSearchMemo();
    }
};

TEST_P(RefusedInput, IsNamedWithItsRangeAndTheStoreIsUntouched) {
    const Refused& c = GetParam();
    ASSERT_EQ(shot::place(c.pairs).toStdString(), "");
    store().vBulletPath = Tagged::text(QStringLiteral("untouched"));
    try {
        shot::run(false);
        FAIL() << "accepted";
    } catch (const BallisticsError& e) {
        EXPECT_EQ(e.reason(), c.reason);
        if (c.message) {
            EXPECT_EQ(e.message().toStdString(), c.message);
        }
    }
    EXPECT_EQ(store().vBulletPath.str(), QStringLiteral("untouched"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, RefusedInput, testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShotChecks, EveryInputHasAMessageThatNamesItsRange) {
    for (const ShotInputRange& range : shotInputRanges()) {
        const QString message = BallisticsError(range.input).message();
        EXPECT_TRUE(message.startsWith(QStringLiteral("The "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::number(range.low))) << message.toStdString();
        if (range.high != kNoUpperLimit) {
            EXPECT_TRUE(message.contains(QString::number(range.high))) << message.toStdString();
        }
    }
}

// The main calculation's protocol flies first to the zero range as its target range;
// a zero range outside its range is still named as the zero range.
TEST(ShotChecks, TheMainProtocolNamesTheRangeAtFault) {
    QLocale::setDefault(QLocale::c());
    const std::pair<QStringList, R> cases[] = {
        {{"iZeroRange=-1"}, R::ZeroRange},
        {{"iZeroRange=0"}, R::ZeroRange},
        {{"iZeroRange=100001"}, R::ZeroRange},
        {{"iTargetRange=-1"}, R::TargetRange},
        {{"iZeroRange=-1", "vWindSpeed=1000"}, R::ZeroRange}, // in the order of the checks
    };
    for (const auto& [pairs, reason] : cases) {
        ASSERT_EQ(shot::place(pairs).toStdString(), "");
        ballistics::clearSearchMemo();
        try {
            shot::run(true);
            ADD_FAILURE() << pairs.join(' ').toStdString() << ": accepted";
        } catch (const BallisticsError& e) {
            EXPECT_EQ(e.reason(), reason) << pairs.join(' ').toStdString();
        }
    }
}

TEST(ShotChecks, NotANumberIsOutsideEveryRange) {
    ASSERT_EQ(shot::place({}), QString());
    store().vPressure = D(std::numeric_limits<double>::quiet_NaN());
    try {
        checkShotInputs(store());
        FAIL() << "accepted";
    } catch (const BallisticsError& e) {
        EXPECT_EQ(e.reason(), R::Pressure);
    }
}

// The extremes of every window's own check, in every combination, pass: the
// engine's ranges never refuse what a window accepts (the BC calculator and the
// optimiser add a target range of 0, a weight of 0 gives no energy).
TEST(ShotChecks, EveryValueTheWindowsAcceptPasses) {
    QLocale::setDefault(QLocale::c());
    const std::vector<QStringList> extremes = {
        {"iMuzzleVelocity=300", "iMuzzleVelocity=4500"},
        {"vBallisticCoefficient=0.001", "vBallisticCoefficient=2"},
        {"iBulletWeight=0", "iBulletWeight=5", "iBulletWeight=2000"},
        {"vSightHeight=-12", "vSightHeight=12"},
        {"iFiringAngle=-90", "iFiringAngle=90"},
        {"iTargetRange=0", "iTargetRange=2500"},
        {"iZeroRange=1", "iZeroRange=2500"},
        {"vRangeUnitFactor=1", "vRangeUnitFactor=1.093"},
        {"vTemperature=0", "vTemperature=150"},
        {"vAltitude=0", "vAltitude=25000"},
        {"vPressure=10", "vPressure=36"},
        {"vHumidity=0", "vHumidity=100"},
        {"vWindSpeed=0", "vWindSpeed=63"},
        {"iWindDirection=0", "iWindDirection=359"},
        // 100 kph, about the fastest game animal's pace.
        {"vTargetSpeed=0", "vTargetSpeed=91.625"},
    };
    std::vector<int> at(extremes.size(), 0);
    int combinations = 0;
    for (;;) {
        QStringList pairs;
        for (std::size_t i = 0; i < extremes.size(); ++i)
            pairs << extremes[i][at[i]];
        ASSERT_EQ(shot::place(pairs).toStdString(), "");
        ASSERT_NO_THROW(checkShotInputs(store())) << pairs.join(' ').toStdString();
        ++combinations;
        std::size_t i = 0;
        while (i < at.size() && ++at[i] == static_cast<int>(extremes[i].size()))
            at[i++] = 0;
        if (i == at.size())
            break;
    }
    EXPECT_EQ(combinations, 3 << 14);
}

// Inside their ranges the air terms always compute: every corner of temperature,
// altitude, pressure and humidity gives a shot, never an air failure.
TEST(ShotChecks, TheAirComputesAtEveryCornerOfItsRanges) {
    QLocale::setDefault(QLocale::c());
    const auto edges = [](R input) {
        const ShotInputRange* range = shotInputRange(input);
        return std::pair{range->low, range->high};
    };
    const auto [tLow, tHigh] = edges(R::Temperature);
    const auto [aLow, aHigh] = edges(R::Altitude);
    const auto [pLow, pHigh] = edges(R::Pressure);
    const auto [hLow, hHigh] = edges(R::Humidity);
    for (double t : {tLow, tHigh})
        for (double a : {aLow, aHigh})
            for (double p : {pLow, pHigh})
                for (double h : {hLow, hHigh}) {
                    const QStringList pairs = {QStringLiteral("vTemperature=%1").arg(t),
                                               QStringLiteral("vAltitude=%1").arg(a),
                                               QStringLiteral("vPressure=%1").arg(p),
                                               QStringLiteral("vHumidity=%1").arg(h),
                                               "iTargetRange=300"};
                    ASSERT_EQ(shot::place(pairs).toStdString(), "");
                    ballistics::clearSearchMemo();
                    EXPECT_NO_THROW(shot::run(true)) << pairs.join(' ').toStdString();
                }
}

} // namespace
