// The drag-coefficient tables and the BC conversion between drag models.

#include "DragFunctions.h"
#include "ShotStore.h"
#include "TextNumber.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Each test gets a fresh store and the C locale, and the system locale is restored afterwards.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        QLocale::setDefault(QLocale::c());
        resetStore();
    }
    ~StoreTest() override { QLocale::setDefault(QLocale::system()); }
};

// Parses text into a four-place number; tests compare these through count() so the two values must
// match exactly.
Number f4(const char* text) {
    return textnum::toF4(QLatin1String(text));
}

// Runs DragFunctions as the conversion does and returns the model's Cd variable.
Tagged lookUp(const char* model, const char* mach) {
    ShotStore& st = store();
    st.sConvDragFunction = QLatin1String(model);
    st.vConvMach = Tagged::text(QLatin1String(mach));
    // The Cd variable is chosen by sConvDragFunction, the same name DragFunctions used, and the
    // dereference returns a copy of it.
    DragFunctions();
    return *dragCoefficientVariable(st, st.sConvDragFunction);
}

// One table lookup: a test name, the drag model, the Mach number as text and the expected Cd to
// four places.
struct CdCase {
    const char* name;
    const char* model;
    const char* mach;
    const char* cd;
};

// Lets gtest describe a failing case by its model and Mach instead of by raw bytes.
void PrintTo(const CdCase& c, std::ostream* out) {
    *out << c.model << " at Mach " << c.mach;
}

// Covers linear intervals, rounding ties, exact grid points, quarter steps, values held across
// missing points, blank stretches, and Mach 5 and above.
const CdCase kCdCases[] = {
    {"FirstIntervalIsLinear", "G1", "0.023", "0.2597"},
    {"RoundedSlopeAndDecrement", "G8", "3.050", "0.2402"},
    {"DecrementRoundsUp", "G5", "1.449", "0.4396"},
    {"G7", "G7", "2.123", "0.2908"},
    {"TieGoesToEven", "G7", "2.687", "0.2597"},
    {"ExactOffsetTie", "G1", "0.275", "0.2246"},
    {"SourceOfTheFirstConversion", "G1", "2.508", "0.5391"},
    {"TargetOfTheFirstConversion", "G7", "2.508", "0.2693"},
    {"TargetOfTheSecondConversion", "G1", "2.687", "0.5273"},
    {"OnAGridPoint", "G1", "2.250", "0.5630"},
    {"OnTheFirstGridPoint", "G1", "0.050", "0.2558"},
    {"QuarterStepInterval", "G6", "1.160", "0.4496"},
    {"HeldAcrossAMissingPoint", "G2", "0.731", "0.1702"},
    {"HeldAcrossAMissingPointG5", "G5", "1.130", "0.4201"},
    {"G1HeldBlock", "G1", "0.999", "0.4448"},
    {"G1LinearBelowItsHeldBlock", "G1", "0.650", "0.2099"},
    {"BlankStretchG5", "G5", "1.030", "0.3379"},
    {"BlankStretchG6", "G6", "0.780", "0.2132"},
    {"BlankStretchG8", "G8", "0.799", "0.2103"},
    {"AtMach5G1", "G1", "5.000", "0.4988"},
    {"AtMach5G5", "G5", "5.000", "0.2280"},
    {"AtMach5G6", "G6", "5.000", "0.1574"},
    {"AboveMach5G8", "G8", "6.500", "0.1713"},
};

class DragCoefficient : public StoreTest, public ::testing::WithParamInterface<CdCase> {};

TEST_P(DragCoefficient, IsTheTablesValueToFourPlaces) {
    const CdCase& c = GetParam();
    const Tagged cd = lookUp(c.model, c.mach);
    ASSERT_TRUE(cd.isNumber());
    // The Cd must be stored as a four-place number, not just carry an equal value; on failure its
    // text is printed.
    EXPECT_EQ(cd.num().kind(), Kind::F4);
    EXPECT_EQ(cd.num().count(), f4(c.cd).count()) << textnum::toText(cd.num()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Examples, DragCoefficient, ::testing::ValuesIn(kCdCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, ALinearIntervalLeavesItsOffsetAndDecrementAHeldOneKeepsThem) {
    // A linear interval at Mach 0.023 on G1 writes offset 0.023 and Cd delta 0.0032; the held G2
    // lookup after it must leave both unchanged.
    lookUp("G1", "0.023");
    EXPECT_EQ(store().vMachOffset.num().count(), f4("0.023").count());
    EXPECT_EQ(store().vCdDelta.num().count(), f4("0.0032").count());

    lookUp("G2", "0.731");
    EXPECT_EQ(store().vMachOffset.num().count(), f4("0.023").count());
    EXPECT_EQ(store().vCdDelta.num().count(), f4("0.0032").count());
}

TEST_F(StoreTest, ALookupWritesOnlyTheNamedModel) {
    ShotStore& st = store();
    // Puts a sentinel in the five other models, so a lookup that wrote anything besides G7 would
    // show up.
    for (const char* model : {"G1", "G2", "G5", "G6", "G8"})
        *dragCoefficientVariable(st, QLatin1String(model)) = I(7);
    lookUp("G7", "2.508");
    for (const char* model : {"G1", "G2", "G5", "G6", "G8"})
        EXPECT_TRUE(*dragCoefficientVariable(st, QLatin1String(model)) == Tagged(I(7))) << model;
}

TEST_F(StoreTest, MachZeroOrAnUnknownModelWritesNothing) {
    store().vCdG1 = I(7);
    // Mach 0 returns the sentinel unchanged, so that lookup writes nothing.
    EXPECT_TRUE(lookUp("G1", "0.000") == Tagged(I(7)));
    store().vCdG1 = I(7);
    store().sConvDragFunction = QStringLiteral("G3");
    store().vConvMach = Tagged::text(QStringLiteral("1.000"));
    DragFunctions();
    EXPECT_TRUE(store().vCdG1 == Tagged(I(7)));
    // Lowercase "g1" finds no coefficient, so model names are matched case-sensitively.
    EXPECT_FALSE(lookupDragCoefficient(QStringLiteral("g1"), f4("1.000")));
}

// One conversion: the input BC and velocity, the two models, and the expected Mach text and
// converted BC text.
struct ConversionCase {
    const char* name;
    double coefficient;
    int velocity;
    const char* from;
    const char* to;
    const char* mach;
    const char* converted;
};

// Example trace for G7ToG1: at Mach 2.687 the G1 Cd is 0.5273 and the G7 Cd is 0.2597, and 0.243 ×
// 0.5273 / 0.2597 ≈ 0.4934 is shown as "0.493". When both models are the same, only the
// three-place format changes.
const ConversionCase kConversions[] = {
    {"G1ToG7", 0.450, 2800, "G1", "G7", "2.508", "0.225"},
    {"G7ToG1", 0.243, 3000, "G7", "G1", "2.687", "0.493"},
    {"SameModelOnlyReformats", 0.4567, 2800, "G5", "G5", "2.508", "0.457"},
    {"SameModelKeepsTrailingZeros", 0.25, 1500, "G1", "G1", "1.344", "0.250"},
    {"LowestVelocity", 0.5, 300, "G1", "G2", "0.269", "0.494"},
    {"HighestVelocity", 0.5, 4500, "G8", "G6", "4.031", "0.478"},
    {"FromABlankStretchOfG5", 0.5, 1150, "G5", "G1", "1.030", "0.760"},
    {"BetweenBlankStretchesOfG6AndG8", 0.5, 870, "G6", "G8", "0.779", "0.493"},
};

class Conversion : public StoreTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, ConvertsByTheRoundedRatioOfTheTwoCds) {
    const ConversionCase& c = GetParam();
    // Besides the text it returns, the conversion leaves its converted BC, its Mach text, its
    // velocity and the target model in the store.
    const QString text = convertBallisticCoefficient(c.coefficient, c.velocity,
                                                     QLatin1String(c.from), QLatin1String(c.to));
    const ShotStore& st = store();
    EXPECT_EQ(text, QLatin1String(c.converted));
    EXPECT_EQ(st.vConvertedBC.str(), QLatin1String(c.converted));
    EXPECT_EQ(st.vConvMach.str(), QLatin1String(c.mach));
    EXPECT_EQ(st.iConvVelocity, c.velocity);
    EXPECT_EQ(st.sConvDragFunction, QLatin1String(c.to));
}

INSTANTIATE_TEST_SUITE_P(Examples, Conversion, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

// Both models' Cds remain in the store after the conversion, and the input BC remains as it was
// passed in.
TEST_F(StoreTest, TheFirstExampleLeavesItsCdsAndTheUnroundedResultBehind) {
    convertBallisticCoefficient(0.450, 2800, QStringLiteral("G1"), QStringLiteral("G7"));
    EXPECT_EQ(store().vCdG1.num().count(), f4("0.5391").count());
    EXPECT_EQ(store().vCdG7.num().count(), f4("0.2693").count());
    // ratio 0.4995, 0.450 x 0.4995 = 0.2248 before the "0.000" text
    EXPECT_TRUE(store().vBCToConvert == Tagged(D(0.450)));
}

// A fresh store has no Cd at all: every pair of models at every velocity of the
// window must find both of its own, also inside the tables' blank stretches.
TEST_F(StoreTest, EveryPairConvertsAtEveryVelocityOfAFreshStore) {
    // 6 × 6 pairs at 841 velocities (300 to 4500 in steps of 5) make 30276 conversions, each on a
    // freshly reset store.
    const char* const models[] = {"G1", "G2", "G5", "G6", "G7", "G8"};
    for (const char* from : models)
        for (const char* to : models)
            for (int velocity = 300; velocity <= 4500; velocity += 5) {
                resetStore();
                const QString text = convertBallisticCoefficient(0.5, velocity, QLatin1String(from),
                                                                 QLatin1String(to));
                const double converted = textnum::toFloat(text);
                // A fatal assertion stops at the first pair and velocity whose result falls
                // outside 0.1 to 2.0, and prints both models and the velocity.
                ASSERT_GT(converted, 0.1) << from << ">" << to << " at " << velocity;
                ASSERT_LT(converted, 2.0) << from << ">" << to << " at " << velocity;
            }
}

} // namespace
