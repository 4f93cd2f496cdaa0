// The muzzle-velocity window: what it takes from the load editor when shown, the true
// muzzle velocity with its checks, the search from a measured drop with the real
// engine, and what Apply writes back.

#include "CalculatorsFixture.h"
#include "Controls.h"

#include "Ballistics.h"
#include "MVCalculations.h"
#include "ShotStore.h"
#include "TextNumber.h"

#include <QDialog>
#include <QRadioButton>

#include <string>

namespace {

// The constructor shows the window through the fixture. Each test therefore begins with the window
// open and its fields filled from the load editor: 2650 fps, coefficient 0.462, spacing 0.3,
// distance 10, drop -0.8 and pair "25 and 50".
class MVWindow : public CalculatorsFixture {
protected:
    MVWindow() { show(mvWindow); }

    // Fills the four chronograph readings without clicking, so a test can change the unit before
    // calculating.
    void reading(const char* velocity, const char* coefficient, const char* spacing,
                 const char* distance) {
        setText(mvWindow, "txtInstrumentalVelocity", QLatin1String(velocity));
        setText(mvWindow, "txtBallisticCoefficient", QLatin1String(coefficient));
        setText(mvWindow, "txtChronoScreenSpacing", QLatin1String(spacing));
        setText(mvWindow, "txtDistToChrono", QLatin1String(distance));
    }

    // The pair text must match an entry of the combo box, such as "100 and 200". The drop is typed
    // and the search is started at once.
    void findMV(const char* pair, const char* drop) {
        select(mvWindow, "cmbSelectZeroDrop", QLatin1String(pair));
        setText(mvWindow, "txtdrop", QLatin1String(drop));
        click(mvWindow, "btnFindMVDrop");
    }

    // The path the engine gives at the target range for a muzzle velocity, with the
    // inputs the search left in the store.
    static Number pathAt(int velocity, int zeroRange, int targetRange) {
        // Works on the shared store directly, so every later read of store() sees these ranges and
        // this velocity. Callers use it only after their own checks of the store.
        ShotStore& st = store();
        st.iMuzzleVelocity = velocity;
        st.iZeroRange = zeroRange;
        st.iTargetRange = targetRange;
        // The stored zero angle is set to 0 before each engine run, so two calls for neighbouring
        // velocities start from the same value.
        st.vZeroAngle = Number::fromCount(0);
        CalculateBallistics();
        return st.vBulletPath.num();
    }
};

// Results are blank and both Apply buttons are disabled until a calculation or a search succeeds.
TEST_F(MVWindow, ShowingTakesTheLoadEditorsFieldsAndStartsInFeetWithoutResults) {
    EXPECT_EQ(text(mvWindow, "txtInstrumentalVelocity"), "2650");
    EXPECT_EQ(text(mvWindow, "txtBallisticCoefficient"), "0.462");
    EXPECT_EQ(text(mvWindow, "txtChronoScreenSpacing"), "0.3");
    EXPECT_EQ(text(mvWindow, "txtDistToChrono"), "10");
    EXPECT_EQ(text(mvWindow, "txtdrop"), "-0.8");
    EXPECT_EQ(selected(mvWindow, "cmbSelectZeroDrop"), "25 and 50");
    EXPECT_TRUE(control<QRadioButton>(mvWindow, "rdFeet")->isChecked());
    EXPECT_EQ(text(mvWindow, "lblResult"), "");
    EXPECT_EQ(text(mvWindow, "lblShowActualVelocity"), "");
    EXPECT_FALSE(isEnabled(mvWindow, "cmdApplyToMain"));
    EXPECT_FALSE(isEnabled(mvWindow, "btnApplyFoundMV"));
}

// 2800 fps measured 10 feet out with coefficient 0.5 gives 2806. Apply writes that number into the
// load editor's velocity field, reports it once and hides the window.
TEST_F(MVWindow, TrueMuzzleVelocityInFeetAppliedToTheLoad) {
    reading("2800", "0.5", "0.3", "10");
    click(mvWindow, "cmdCalculate");
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(text(mvWindow, "lblResult"), "True Muzzle Velocity: 2806fps");

    click(mvWindow, "cmdApplyToMain");
    EXPECT_EQ(text(loadEditor, "txtMV"), "2806");
    EXPECT_EQ(fake.messages,
              QStringList{"True Muzzle Velocity of 2806fps applied to current Load."});
    EXPECT_FALSE(mvWindow.isVisible());
}

// The same 10 is taken in yards and then in metres, a longer distance each time, and the corrected
// velocity rises with it: 2806, 2817, 2819.
TEST_F(MVWindow, YardsAndMetresAreTurnedIntoFeet) {
    reading("2800", "0.5", "0.3", "10");
    control<QRadioButton>(mvWindow, "rdYards")->setChecked(true);
    click(mvWindow, "cmdCalculate");
    EXPECT_EQ(text(mvWindow, "lblResult"), "True Muzzle Velocity: 2817fps");
    control<QRadioButton>(mvWindow, "rdMetres")->setChecked(true);
    click(mvWindow, "cmdCalculate");
    EXPECT_EQ(text(mvWindow, "lblResult"), "True Muzzle Velocity: 2819fps");
}

TEST_F(MVWindow, ApplyBeforeACalculationWritesNothing) {
    // Clicking a disabled button does nothing in Qt, so the slots are called directly to reach
    // their own checks. With no result yet, neither slot writes, reports or closes.
    auto& window = static_cast<TfrmMVCalculations&>(mvWindow);
    window.cmdApplyToMainClick();
    window.lblApplyFoundMVClick();
    EXPECT_EQ(text(loadEditor, "txtMV"), "2650");
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(mvWindow.isVisible());
}

struct ReadingCheck {
    const char* name;
    const char* velocity;
    const char* coefficient;
    const char* spacing;
    const char* distance;
    const char* message; // "" when accepted
    // The field expected to hold focus; "" when the case is accepted or when the refusal is a
    // conversion message, whose focus is not checked.
    const char* focus;
};

const char* const kVelocity = "Enter Muzzle Velocity between 300 and 4500 fps";
const char* const kCoefficient = "Enter valid Ballistic Coefficient!";
const char* const kSpacing =
    "Enter Chronograph Screen Spacing between 0.1 and 30 metres/yards/feet";
const char* const kDistance = "Enter Distance to Chronograph between 1 and 99 metres/yards/feet";

// VelocityFirst has all four entries invalid and gets only the velocity message, so velocity is
// checked first. The bounds shown: coefficient above 0 and below 10 (9.999 passes), spacing 0.1 to
// 30 with 30 included, and distance up to 99 included.
const ReadingCheck kReadingChecks[] = {
    {"VelocityEmpty", "", "0.5", "0.3", "10", kVelocity, "txtInstrumentalVelocity"},
    {"VelocityZero", "0", "0.5", "0.3", "10", kVelocity, "txtInstrumentalVelocity"},
    {"VelocityBelow", "299", "0.5", "0.3", "10", kVelocity, "txtInstrumentalVelocity"},
    {"VelocityAbove", "4501", "0.5", "0.3", "10", kVelocity, "txtInstrumentalVelocity"},
    {"VelocityFirst", "0", "0", "0", "0", kVelocity, "txtInstrumentalVelocity"},
    {"CoefficientEmpty", "2800", "", "0.3", "10", kCoefficient, "txtBallisticCoefficient"},
    {"CoefficientZero", "2800", "0", "0.3", "10", kCoefficient, "txtBallisticCoefficient"},
    {"CoefficientTen", "2800", "10", "0.3", "10", kCoefficient, "txtBallisticCoefficient"},
    {"CoefficientHighest", "2800", "9.999", "0.3", "10", "", ""},
    {"CoefficientNegative", "2800", "-0.5", "0.3", "10", kCoefficient, "txtBallisticCoefficient"},
    {"SpacingEmpty", "2800", "0.5", "", "10", kSpacing, "txtChronoScreenSpacing"},
    {"SpacingBelow", "2800", "0.5", "0.05", "10", kSpacing, "txtChronoScreenSpacing"},
    {"SpacingHighest", "2800", "0.5", "30", "10", "", ""},
    {"SpacingAbove", "2800", "0.5", "30.5", "10", kSpacing, "txtChronoScreenSpacing"},
    {"DistanceEmpty", "2800", "0.5", "0.3", "", kDistance, "txtDistToChrono"},
    {"DistanceZero", "2800", "0.5", "0.3", "0", kDistance, "txtDistToChrono"},
    {"DistanceAbove", "2800", "0.5", "0.3", "100", kDistance, "txtDistToChrono"},
    {"DistanceHighest", "2800", "0.5", "0.3", "99", "", ""},
    {"SpacingNotANumber", "2800", "0.5", "x", "10", "'x' is not a valid floating point value", ""},
};

class ReadingChecks : public MVWindow, public ::testing::WithParamInterface<ReadingCheck> {};

// On refusal the label is empty and Apply is disabled, so no earlier or partial result survives.
TEST_P(ReadingChecks, RefuseInTheirOrderOrCalculate) {
    const ReadingCheck& c = GetParam();
    reading(c.velocity, c.coefficient, c.spacing, c.distance);
    click(mvWindow, "cmdCalculate");
    if (!*c.message) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
        EXPECT_TRUE(text(mvWindow, "lblResult").startsWith("True Muzzle Velocity: "));
        EXPECT_TRUE(isEnabled(mvWindow, "cmdApplyToMain"));
        return;
    }
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    // Conversion refusals name no field, so focus is read only where the case gives one.
    if (*c.focus) {
        EXPECT_EQ(focusName(mvWindow), QLatin1String(c.focus));
    }
    EXPECT_EQ(text(mvWindow, "lblResult"), "");
    EXPECT_FALSE(isEnabled(mvWindow, "cmdApplyToMain"));
}

INSTANTIATE_TEST_SUITE_P(Entries, ReadingChecks, ::testing::ValuesIn(kReadingChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// The result goes into the load editor: a coefficient below the load's lowest, or a
// velocity the editor would refuse, gives none, and Apply writes nothing. Feet, and
// screens 0.3 apart.
struct LoadLimit {
    const char* name;
    const char* velocity;
    const char* coefficient;
    const char* distance;
    const char* message; // "" when accepted
    const char* result;  // lblResult when accepted
};

// The lowest accepted coefficient is 0.001; 0.000999 is refused. The computed velocity is then
// checked against 300 to 4500 fps. With 1 foot to the chronograph, 4499 at 0.309 gives 4500 and is
// kept, while 0.308 gives 4501 and is refused with its own message. A coefficient of 0.001 at 2800
// gives 5952, also refused.
const LoadLimit kLoadLimits[] = {
    {"CoefficientLowest", "300", "0.001", "10", "", "True Muzzle Velocity: 428fps"},
    {"CoefficientBelowLowest", "300", "0.000999", "10", kCoefficient, ""},
    {"CoefficientMinusAThousandth", "2800", "-0.001", "10", kCoefficient, ""},
    {"CoefficientMinusATenThousandth", "2800", "-0.0001", "10", kCoefficient, ""},
    {"CoefficientATenThousandth", "2800", "0.0001", "10", kCoefficient, ""},
    {"CoefficientTiny", "2800", "1e-9", "10", kCoefficient, ""},
    {"CoefficientTiniest", "2800", "1e-300", "10", kCoefficient, ""},
    {"CoefficientHugeNegative", "2800", "-1e300", "10", kCoefficient, ""},
    {"CoefficientHuge", "2800", "1e10", "10", kCoefficient, ""},
    {"CoefficientHugest", "2800", "1e308", "10", kCoefficient, ""},
    {"VelocityHighest", "4499", "0.309", "1", "", "True Muzzle Velocity: 4500fps"},
    {"VelocityAboveHighest", "4499", "0.308", "1",
     "True Muzzle Velocity of 4501fps is out of range! (Between 300-4500fps)", ""},
    {"VelocityOfTheLowestCoefficient", "2800", "0.001", "10",
     "True Muzzle Velocity of 5952fps is out of range! (Between 300-4500fps)", ""},
};

class LoadLimits : public MVWindow, public ::testing::WithParamInterface<LoadLimit> {};

// Spacing is fixed at 0.3 for every case. A refused case must leave Apply disabled, and even a
// direct call to its slot writes nothing and keeps the window open.
TEST_P(LoadLimits, GiveAVelocityTheLoadEditorTakesOrNone) {
    const LoadLimit& c = GetParam();
    reading(c.velocity, c.coefficient, "0.3", c.distance);
    click(mvWindow, "cmdCalculate");
    EXPECT_EQ(fake.messages, *c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
    EXPECT_EQ(text(mvWindow, "lblResult"), QLatin1String(c.result));
    // Apply is enabled exactly when the case has no message.
    EXPECT_EQ(isEnabled(mvWindow, "cmdApplyToMain"), !*c.message);
    if (*c.message) {
        static_cast<TfrmMVCalculations&>(mvWindow).cmdApplyToMainClick();
        EXPECT_EQ(text(loadEditor, "txtMV"), "2650");
        EXPECT_TRUE(mvWindow.isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, LoadLimits, ::testing::ValuesIn(kLoadLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// A result belongs to the entries on screen: one the next calculation refuses, or any
// change of an entry, withdraws it, and Apply then writes nothing.
class MVWindowStale : public MVWindow, public ::testing::WithParamInterface<StaleResult> {
protected:
    // Hands the current case and the button to the fixture's enterStale. In the instantiations,
    // cases marked true carry the message the repeated click must show. Cases marked false carry
    // none and only change an entry or a choice.
    void enter(const char* button) { enterStale(mvWindow, GetParam(), button); }
    // The cast reaches the slots, which the tests call directly once the buttons are disabled.
    TfrmMVCalculations& window() { return static_cast<TfrmMVCalculations&>(mvWindow); }
};

class StaleTrueVelocity : public MVWindowStale {};

TEST_P(StaleTrueVelocity, IsWithdrawnAndAppliesNothing) {
    // The load editor's readings, 2650 fps at 10 feet with 0.462, give 2655, and Apply is enabled
    // before the entry is spoiled.
    click(mvWindow, "cmdCalculate");
    ASSERT_EQ(text(mvWindow, "lblResult"), "True Muzzle Velocity: 2655fps");
    ASSERT_TRUE(isEnabled(mvWindow, "cmdApplyToMain"));

    enter("cmdCalculate");
    EXPECT_EQ(text(mvWindow, "lblResult"), "");
    EXPECT_FALSE(isEnabled(mvWindow, "cmdApplyToMain"));
    window().cmdApplyToMainClick();
    EXPECT_EQ(text(loadEditor, "txtMV"), "2650");
    EXPECT_TRUE(mvWindow.isVisible());
}

// VelocityBeyondTheLoads keeps the valid 2650 reading but lowers the coefficient to 0.001. That
// yields 5690 and trips the result's own range check. AnotherUnit changes only the unit radio,
// which is enough to withdraw the result.
INSTANTIATE_TEST_SUITE_P(
    Entries, StaleTrueVelocity,
    ::testing::Values(
        StaleResult{"VelocityBelowLimit", "txtInstrumentalVelocity", "200", true, kVelocity},
        StaleResult{"CoefficientZero", "txtBallisticCoefficient", "0", true, kCoefficient},
        StaleResult{"VelocityBeyondTheLoads", "txtBallisticCoefficient", "0.001", true,
                    "True Muzzle Velocity of 5690fps is out of range! (Between 300-4500fps)"},
        StaleResult{"SpacingNotANumber", "txtChronoScreenSpacing", "abc", true,
                    "'abc' is not a valid floating point value"},
        StaleResult{"VelocityEdited", "txtInstrumentalVelocity", "2800", false, ""},
        StaleResult{"DistanceEdited", "txtDistToChrono", "15", false, ""},
        StaleResult{"AnotherUnit", "rdYards", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The found velocity sits exactly on the edge. Its path at 200 yards with a 100-yard zero lies
// below the -4 drop, and one more fps no longer does.
TEST_F(MVWindow, FindsTheVelocityWhosePathFirstFallsBelowTheDrop) {
    findMV("100 and 200", "-4");
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    ASSERT_TRUE(isEnabled(mvWindow, "btnApplyFoundMV"));
    // The search leaves its answer in the store's muzzle velocity, which is read here before
    // pathAt overwrites it.
    const std::int32_t found = store().iMuzzleVelocity;
    EXPECT_EQ(text(mvWindow, "lblShowActualVelocity"),
              "Actual Muzzle Velocity: " + textnum::toText(I(found)) + " fps");
    // The main calculation's ranges are back.
    EXPECT_EQ(store().iTargetRange, 1000);
    EXPECT_EQ(store().iZeroRange, 100);
    // Depth 0 with wasBusy set means the busy state was entered during the search and left as many
    // times as it was entered.
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_TRUE(fake.wasBusy);

    EXPECT_LT(pathAt(found, 100, 200), D(-4));
    EXPECT_GE(pathAt(found + 1, 100, 200), D(-4));
    // Loose bounds around the demo load's 2650 fps, in addition to the edge check above.
    EXPECT_GT(found, 2000);
    EXPECT_LT(found, 3200);

    // This Apply reports with its own wording, "Muzzle velocity of ...fps applied to current
    // load", unlike the true-velocity Apply.
    click(mvWindow, "btnApplyFoundMV");
    const QString velocity = textnum::toText(I(found));
    EXPECT_EQ(text(loadEditor, "txtMV"), velocity);
    EXPECT_EQ(fake.messages,
              QStringList{"Muzzle velocity of " + velocity + "fps applied to current load"});
    EXPECT_FALSE(mvWindow.isVisible());
}

TEST_F(MVWindow, TheSearchFliesWithTheLoadEditorsCoefficient) {
    // The window has its own coefficient field, but the search flies with the load editor's. The
    // store holding 0.3 after the search shows this.
    setText(loadEditor, "txtBC", QStringLiteral("0.3"));
    findMV("50 and 100", "-1");
    EXPECT_TRUE(store().vBallisticCoefficient == Tagged::text(QStringLiteral("0.3")));
}

// A valid search comes first so that Apply is enabled. The 50-inch rise must then withdraw that
// result as well as report, and the store's ranges are restored as after a success.
TEST_F(MVWindow, ARiseNoVelocityReachesIsInvalid) {
    findMV("100 and 200", "-4");
    ASSERT_TRUE(isEnabled(mvWindow, "btnApplyFoundMV"));
    findMV("100 and 200", "50");
    EXPECT_EQ(fake.messages, QStringList{"Drop OR Rise number entered is invalid!"});
    EXPECT_EQ(text(mvWindow, "lblShowActualVelocity"), "");
    EXPECT_FALSE(isEnabled(mvWindow, "btnApplyFoundMV"));
    EXPECT_EQ(store().iTargetRange, 1000);
    EXPECT_EQ(store().iZeroRange, 100);

    static_cast<TfrmMVCalculations&>(mvWindow).lblApplyFoundMVClick();
    EXPECT_EQ(text(loadEditor, "txtMV"), "2650");
}

// A drop or rise beyond the range of the numbers the path is compared in is one no
// velocity reaches.
TEST_F(MVWindow, ADropBeyondTheNumbersIsInvalid) {
    // Both signs near the double limit and the smaller 1e15 all get the same invalid message.
    // Messages are cleared each pass, so the valid search in between must add none.
    for (const char* drop : {"1e308", "-1e308", "1e15"}) {
        fake.messages.clear();
        findMV("100 and 200", "-4");
        ASSERT_TRUE(isEnabled(mvWindow, "btnApplyFoundMV"));
        findMV("100 and 200", drop);
        EXPECT_EQ(fake.messages, QStringList{"Drop OR Rise number entered is invalid!"}) << drop;
        EXPECT_EQ(text(mvWindow, "lblShowActualVelocity"), "");
        EXPECT_FALSE(isEnabled(mvWindow, "btnApplyFoundMV"));
        EXPECT_EQ(store().iTargetRange, 1000);
        EXPECT_EQ(store().iZeroRange, 100);
    }
}

// Pressure 0 is written into the store between the two searches, so the second one fails inside
// the engine. Its message is shown as given, the earlier result is withdrawn, and the ranges and
// busy depth are restored all the same.
TEST_F(MVWindow, AnEngineFailureShowsItsMessageAndGivesEverythingBack) {
    findMV("100 and 200", "-4");
    ASSERT_TRUE(isEnabled(mvWindow, "btnApplyFoundMV"));
    store().vPressure = D(0);
    findMV("100 and 200", "-4");
    EXPECT_EQ(fake.messages,
              QStringList{"The barometric pressure must be between 5 and 40 In Hg."});
    EXPECT_EQ(text(mvWindow, "lblShowActualVelocity"), "");
    EXPECT_FALSE(isEnabled(mvWindow, "btnApplyFoundMV"));
    EXPECT_EQ(store().iTargetRange, 1000);
    EXPECT_EQ(store().iZeroRange, 100);
    EXPECT_EQ(fake.busyDepth, 0);
}

struct DropCheck {
    const char* name;
    const char* drop;
    // loadCoefficient is typed into the load editor's txtBC, which the search uses, not into a
    // field of this window.
    const char* loadCoefficient;
    const char* message;
    const char* focus;
};

// Empty input and every spelling of zero in the table, with either sign, get this message.
const char* const kNothing = "Bullet Drop Or Rise cannot be nothing!";

const DropCheck kDropChecks[] = {
    {"Empty", "", "0.462", kNothing, "txtdrop"},
    {"Zero", "0", "0.462", kNothing, "txtdrop"},
    {"ZeroPointZero", "0.0", "0.462", kNothing, "txtdrop"},
    {"ZeroPointZeroZero", "0.00", "0.462", kNothing, "txtdrop"},
    {"MinusZero", "-0", "0.462", kNothing, "txtdrop"},
    {"MinusZeroPointZero", "-0.0", "0.462", kNothing, "txtdrop"},
    {"MinusZeroPointZeroZero", "-0.00", "0.462", kNothing, "txtdrop"},
    {"NotANumber", "low", "0.462", "'low' is not a valid floating point value", ""},
    {"NoLoadCoefficient", "-0.8", "", "Enter valid Ballistic Coefficient!", ""},
    {"ZeroLoadCoefficient", "-0.8", "0", "Enter valid Ballistic Coefficient!", ""},
    {"NegativeLoadCoefficient", "-0.8", "-0.4", "Enter valid Ballistic Coefficient!", ""},
};

class DropChecks : public MVWindow, public ::testing::WithParamInterface<DropCheck> {};

// -7 is a marker no search writes back. Finding it unchanged, with the velocity untouched and
// wasBusy false, shows the refusal came before the ranges were saved or the busy state entered.
TEST_P(DropChecks, RefuseBeforeAnythingIsLent) {
    const DropCheck& c = GetParam();
    setText(loadEditor, "txtBC", QLatin1String(c.loadCoefficient));
    store().iSavedTargetRange = -7;
    const std::int32_t velocityBefore = store().iMuzzleVelocity;
    findMV("25 and 50", c.drop);
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    if (*c.focus) {
        EXPECT_EQ(focusName(mvWindow), QLatin1String(c.focus));
    }
    EXPECT_EQ(store().iSavedTargetRange, -7);
    EXPECT_EQ(store().iMuzzleVelocity, velocityBefore);
    EXPECT_FALSE(fake.wasBusy);
}

INSTANTIATE_TEST_SUITE_P(Entries, DropChecks, ::testing::ValuesIn(kDropChecks),
                         [](const auto& info) { return std::string(info.param.name); });

class StaleDropVelocity : public MVWindowStale {};

TEST_P(StaleDropVelocity, IsWithdrawnAndAppliesNothing) {
    // The load editor's -0.8 at "25 and 50" gives 981 fps.
    findMV("25 and 50", "-0.8");
    ASSERT_EQ(text(mvWindow, "lblShowActualVelocity"), "Actual Muzzle Velocity: 981 fps");
    ASSERT_TRUE(isEnabled(mvWindow, "btnApplyFoundMV"));

    enter("btnFindMVDrop");
    EXPECT_EQ(text(mvWindow, "lblShowActualVelocity"), "");
    EXPECT_FALSE(isEnabled(mvWindow, "btnApplyFoundMV"));
    window().lblApplyFoundMVClick();
    EXPECT_EQ(text(loadEditor, "txtMV"), "2650");
    EXPECT_TRUE(mvWindow.isVisible());
}

// "inf" is refused by the conversion rather than treated as a drop no velocity reaches.
// AnotherRangePair changes only the combo choice.
INSTANTIATE_TEST_SUITE_P(Entries, StaleDropVelocity,
                         ::testing::Values(StaleResult{"DropZero", "txtdrop", "0", true, kNothing},
                                           StaleResult{"DropInfinite", "txtdrop", "inf", true,
                                                       "'inf' is not a valid floating point value"},
                                           StaleResult{"DropNotANumber", "txtdrop", "abc", true,
                                                       "'abc' is not a valid floating point value"},
                                           StaleResult{"DropEdited", "txtdrop", "-1.2", false, ""},
                                           StaleResult{"AnotherRangePair", "cmbSelectZeroDrop",
                                                       "50 and 100", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three decimals of zero are not among the zero spellings refused above. No kNothing appears, and
// the search runs, as wasBusy shows.
TEST_F(MVWindow, ZeroWrittenAnotherWayIsADropOfZero) {
    findMV("25 and 50", "0.000");
    EXPECT_FALSE(fake.messages.contains(kNothing));
    EXPECT_TRUE(fake.wasBusy);
}

// Two links open two pages, in the order they were clicked.
TEST_F(MVWindow, HelpLinksOpenTheirPages) {
    clickLink(mvWindow, "lblNeedHelp");
    clickLink(mvWindow, "lblNeedHelpNow");
    EXPECT_EQ(fake.openedPages,
              (QStringList{folder.path("true_mv.htm"), folder.path("find_mv_drop_rise.htm")}));
}

} // namespace
