// The BC window: what it takes from the load editor when shown, the conversion's checks
// and result, the search from two velocities with the real engine, and what Apply
// writes back.

#include "CalculatorsFixture.h"

#include "BCCalculations.h"
#include "Ballistics.h"
#include "Controls.h"
#include "DragTables.h"
#include "ShotStore.h"
#include "TextNumber.h"
#include "WindowSizes.h"

#include <QComboBox>
#include <QDialog>

#include <string>
#include <utility>

namespace {

// Every test starts with the BC window shown, so it has already taken the load editor's fields.
class BCWindow : public CalculatorsFixture {
protected:
    BCWindow() { show(bcWindow); }

    // Fills the conversion tab's four entries and clicks Convert; both drag tables are picked by
    // their item text.
    void convert(const char* coefficient, const char* velocity, const char* from, const char* to) {
        setText(bcWindow, "txtBCtoConvert", QLatin1String(coefficient));
        setText(bcWindow, "txtMuzzVel", QLatin1String(velocity));
        select(bcWindow, "cmbSelectDragF", QLatin1String(from));
        select(bcWindow, "cmbToBC", QLatin1String(to));
        click(bcWindow, "btnConvert");
    }

    // Fills the search tab's two velocities and distance, then starts the search.
    void findBC(const char* velocity1, const char* velocity2, const char* distance) {
        setText(bcWindow, "txtVelDist1", QLatin1String(velocity1));
        setText(bcWindow, "txtVelDist2", QLatin1String(velocity2));
        setText(bcWindow, "txtDistBMV", QLatin1String(distance));
        click(bcWindow, "btnCalcBC");
    }

    // The speed the engine gives at the distance for a coefficient, with the inputs
    // the search left in the store.
    static double speedAt(Number coefficient, int distance) {
        // The distance goes into iZeroRange and the target range is 0. The engine's
        // vVelocityAtRange is then read back as a double to compare with the velocities typed in.
        ShotStore& st = store();
        st.vBallisticCoefficient = coefficient;
        st.iZeroRange = distance;
        st.iTargetRange = 0;
        st.vZeroAngle = I(0);
        CalculateBallistics();
        return st.vVelocityAtRange.num().toDouble();
    }
};

// The lists' items are the engine's drag tables in their order: a window turns a
// selected name into the engine's code by that table.
TEST_F(BCWindow, EveryDragTableListHoldsTheEngineTablesInOrder) {
    // All three lists, including the load editor's, are compared item by item, so a list with a
    // missing or moved table fails under its own name.
    const std::pair<QDialog*, const char*> lists[] = {
        {&loadEditor, "cmbDragF"}, {&bcWindow, "cmbSelectDragF"}, {&bcWindow, "cmbToBC"}};
    for (const auto& [window, name] : lists) {
        const QComboBox* list = control<QComboBox>(*window, name);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, dragTableNames()) << name;
    }
}

TEST_F(BCWindow, ShowingTakesTheLoadEditorsFieldsAndStartsWithoutResults) {
    // These are the load editor's values in the fixture. The coefficient is 0.462 and the velocity
    // 2650, which also starts the first search velocity; the distance is 50 and the unit name
    // appears in brackets.
    EXPECT_EQ(text(bcWindow, "txtBCtoConvert"), "0.462");
    EXPECT_EQ(text(bcWindow, "txtMuzzVel"), "2650");
    EXPECT_EQ(text(bcWindow, "txtVelDist1"), "2650");
    EXPECT_EQ(text(bcWindow, "txtDistBMV"), "50");
    EXPECT_EQ(text(bcWindow, "lblsUnits"), "( Yards )");
    for (const char* label : {"lblNewBC", "lblConvBC", "lblCalcBC"})
        EXPECT_EQ(text(bcWindow, label), "") << label;
    // Neither apply button works until a result exists.
    EXPECT_FALSE(isEnabled(bcWindow, "btnUseBC"));
    EXPECT_FALSE(isEnabled(bcWindow, "btnApplyBC"));
}

// The load editor shows a record's values as stored; the calculator takes them whole.
TEST_F(BCWindow, ALoadsValuesOfAnyLengthAreTakenWhole) {
    bcWindow.hide();
    // 40000 characters each, to show that nothing is cut short on the way.
    const QString longCoefficient = QString(40000, QLatin1Char('4'));
    const QString longVelocity = QString(40000, QLatin1Char('2'));
    setText(loadEditor, "txtBC", longCoefficient);
    setText(loadEditor, "txtMV", longVelocity);
    show(bcWindow);
    EXPECT_EQ(text(bcWindow, "txtBCtoConvert"), longCoefficient);
    EXPECT_EQ(text(bcWindow, "txtMuzzVel"), longVelocity);
    EXPECT_EQ(text(bcWindow, "txtVelDist1"), longVelocity);
}

TEST_F(BCWindow, AnEmptyLoadVelocityStartsTheFirstVelocityAt4500) {
    bcWindow.hide();
    setText(loadEditor, "txtMV", QString());
    // The unit label follows sRangeUnitName at the moment the window shows.
    store().sRangeUnitName = QStringLiteral("Metres");
    show(bcWindow);
    // With no load velocity, the conversion's velocity stays empty while the search's first
    // velocity starts at 4500, the top of the velocity range.
    EXPECT_EQ(text(bcWindow, "txtMuzzVel"), "");
    EXPECT_EQ(text(bcWindow, "txtVelDist1"), "4500");
    EXPECT_EQ(text(bcWindow, "lblsUnits"), "( Metres )");
}

TEST_F(BCWindow, ConvertsG1ToG7AndAppliesTableAndCoefficientToTheLoad) {
    convert("0.450", "2800", "G1", "G7");
    EXPECT_TRUE(fake.messages.isEmpty());
    // The label names both tables and the input as typed.
    EXPECT_EQ(text(bcWindow, "lblNewBC"), "G1 BC: 0.450 converted to G7 BC:");
    EXPECT_EQ(text(bcWindow, "lblConvBC"), "0.225");

    // USE BC writes the coefficient and the target table into the load editor, reports it and
    // hides the window.
    click(bcWindow, "btnUseBC");
    EXPECT_EQ(text(loadEditor, "txtBC"), "0.225");
    EXPECT_EQ(selected(loadEditor, "cmbDragF"), "G7");
    EXPECT_EQ(fake.messages,
              QStringList{"Converted BC applied to current load - Drag Table set to G7"});
    EXPECT_FALSE(bcWindow.isVisible());
}

TEST_F(BCWindow, ConvertsG7ToG1) {
    convert("0.243", "3000", "G7", "G1");
    EXPECT_EQ(text(bcWindow, "lblConvBC"), "0.493");
}

TEST_F(BCWindow, TheLabelDropsTrailingZerosTheLoadGetsThreeDecimals) {
    // G2 to G2 keeps 0.25. The label shows the value without trailing zeros, while the editor gets
    // it padded to three decimals.
    convert("0.25", "2800", "G2", "G2");
    EXPECT_EQ(text(bcWindow, "lblConvBC"), "0.25");
    click(bcWindow, "btnUseBC");
    EXPECT_EQ(text(loadEditor, "txtBC"), "0.250");
    EXPECT_EQ(selected(loadEditor, "cmbDragF"), "G2");
}

struct ConvertCheck {
    const char* name;
    const char* coefficient;
    const char* velocity;
    const char* message;
    const char* focus;
};

// Shared by the conversion checks and the stale conversions.
const char* const kCoefficientMessage = "Ballistic Coefficient invalid or out of range!";
const char* const kVelocityMessage =
    "Muzzle Velocity entered invalid or out of range! (Between 300-4500fps)";

// The coefficient is checked before the velocity, so CoefficientFirst reports only the coefficient
// even with a velocity of 10. Velocities of 299 and 4501 fail. Conversion failures name no focus,
// so the focus is not checked for them.
const ConvertCheck kConvertChecks[] = {
    {"CoefficientBelowLimit", "0.0009", "2800", kCoefficientMessage, "txtBCtoConvert"},
    {"CoefficientZero", "0", "2800", kCoefficientMessage, "txtBCtoConvert"},
    {"CoefficientNegative", "-0.5", "2800", kCoefficientMessage, "txtBCtoConvert"},
    {"CoefficientEmpty", "", "2800", kCoefficientMessage, "txtBCtoConvert"},
    {"CoefficientFirst", "0", "10", kCoefficientMessage, "txtBCtoConvert"},
    // Converted, it leaves the range of the numbers.
    {"CoefficientBeyondTheNumbers", "1e308", "2800", kCoefficientMessage, "txtBCtoConvert"},
    {"VelocityEmpty", "0.5", "", kVelocityMessage, "txtMuzzVel"},
    {"VelocityZero", "0.5", "0", kVelocityMessage, "txtMuzzVel"},
    {"VelocityBelow", "0.5", "299", kVelocityMessage, "txtMuzzVel"},
    {"VelocityAbove", "0.5", "4501", kVelocityMessage, "txtMuzzVel"},
    {"CoefficientNotANumber", "abc", "2800", "'abc' is not a valid floating point value", ""},
    {"VelocityNotAWholeNumber", "0.5", "2800.5", "'2800.5' is not a valid integer value", ""},
};

class ConvertChecks : public BCWindow, public ::testing::WithParamInterface<ConvertCheck> {};

TEST_P(ConvertChecks, RefuseWithTheirMessageAndChangeNothing) {
    const ConvertCheck& c = GetParam();
    convert(c.coefficient, c.velocity, "G1", "G7");
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    // An empty focus name skips the focus check.
    if (*c.focus) {
        EXPECT_EQ(focusName(bcWindow), QLatin1String(c.focus));
    }
    EXPECT_EQ(text(bcWindow, "lblConvBC"), "");
    EXPECT_FALSE(isEnabled(bcWindow, "btnUseBC"));
    // A refused conversion leaves no converted value in the store.
    EXPECT_TRUE(store().vConvertedBC.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Entries, ConvertChecks, ::testing::ValuesIn(kConvertChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// A result of either tab belongs to the entries on screen: one the tab's next
// calculation refuses, or any change of an entry, withdraws it, and Apply then writes
// nothing.
class StaleResults : public BCWindow, public ::testing::WithParamInterface<StaleResult> {
protected:
    void enter(const char* button) { enterStale(bcWindow, GetParam(), button); }
    // The cast reaches the window's own handlers, so a test can call them directly while the
    // buttons are disabled and a click would do nothing.
    TfrmBCCalculations& window() { return static_cast<TfrmBCCalculations&>(bcWindow); }
};

// Each case names the entry, the text put in it, a flag and the expected message. Cases with a
// message are refused by the next conversion; the rest are plain edits that show nothing.
const StaleResult kStaleConversions[] = {
    {"CoefficientZero", "txtBCtoConvert", "0", true, kCoefficientMessage},
    {"CoefficientNotANumber", "txtBCtoConvert", "abc", true,
     "'abc' is not a valid floating point value"},
    {"VelocityBelowLimit", "txtMuzzVel", "200", true, kVelocityMessage},
    {"CoefficientEdited", "txtBCtoConvert", "0.5", false, ""},
    {"VelocityEdited", "txtMuzzVel", "2800", false, ""},
    {"AnotherTargetTable", "cmbToBC", "G8", false, ""},
    {"AnotherSourceTable", "cmbSelectDragF", "G2", false, ""},
};

class StaleConversions : public StaleResults {};

TEST_P(StaleConversions, AreWithdrawnAndApplyNothing) {
    // 0.462 as G1 at 2650 converts to 0.232 as G7, a result that every case then makes stale.
    convert("0.462", "2650", "G1", "G7");
    ASSERT_EQ(text(bcWindow, "lblConvBC"), "0.232");
    ASSERT_TRUE(isEnabled(bcWindow, "btnUseBC"));

    enter("btnConvert");
    EXPECT_EQ(text(bcWindow, "lblConvBC"), "");
    EXPECT_EQ(text(bcWindow, "lblNewBC"), "");
    EXPECT_FALSE(isEnabled(bcWindow, "btnUseBC"));

    // The handler is called directly because the disabled button cannot be clicked. It must write
    // nothing to the editor and leave the window open.
    window().btnUseBCClick();
    EXPECT_EQ(text(loadEditor, "txtBC"), "0.462");
    EXPECT_EQ(selected(loadEditor, "cmbDragF"), "G1");
    EXPECT_TRUE(bcWindow.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Entries, StaleConversions, ::testing::ValuesIn(kStaleConversions),
                         [](const auto& info) { return std::string(info.param.name); });

// USE BC hands the load editor only a coefficient it would save: within 0.001 and 2,
// compared as the three-decimal text the editor gets.
struct UseCase {
    const char* name;
    const char* coefficient;
    const char* to;
    const char* applied; // the editor's txtBC afterwards; "" when refused
};

// The limits apply to the rounded text: 2.0004 rounds to 2.000 and passes, while 2.001 and 1e10
// fail. 10 as G1 converts to almost 5 as G7, which is beyond 2.
const UseCase kUseCases[] = {
    {"Lowest", "0.001", "G1", "0.001"},
    {"Highest", "2", "G1", "2.000"},
    {"RoundedToTheHighest", "2.0004", "G1", "2.000"},
    {"AboveHighest", "2.001", "G1", ""},
    {"TenInG1IsAlmostFiveInG7", "10", "G7", ""},
    {"Huge", "1e10", "G1", ""},
};

class UseBC : public BCWindow, public ::testing::WithParamInterface<UseCase> {};

TEST_P(UseBC, WritesOnlyWhatTheLoadEditorTakes) {
    const UseCase& c = GetParam();
    convert(c.coefficient, "2800", "G1", c.to);
    // The conversion succeeds in every case; only USE BC may refuse.
    ASSERT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    click(bcWindow, "btnUseBC");
    if (*c.applied) {
        EXPECT_EQ(text(loadEditor, "txtBC"), QLatin1String(c.applied));
        EXPECT_EQ(selected(loadEditor, "cmbDragF"), QLatin1String(c.to));
        EXPECT_FALSE(bcWindow.isVisible());
        return;
    }
    // A refusal names the load editor's range, leaves the editor and the window as they were and
    // puts the focus back on the coefficient.
    EXPECT_EQ(fake.messages,
              QStringList{"Ballistic Coefficient invalid or out of range! (Between 0.001-2)"});
    EXPECT_EQ(text(loadEditor, "txtBC"), "0.462");
    EXPECT_EQ(selected(loadEditor, "cmbDragF"), "G1");
    EXPECT_TRUE(bcWindow.isVisible());
    EXPECT_EQ(focusName(bcWindow), "txtBCtoConvert");
}

INSTANTIATE_TEST_SUITE_P(Entries, UseBC, ::testing::ValuesIn(kUseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BCWindow, AResultOfAnEarlierShowingCannotBeApplied) {
    convert("0.450", "2800", "G1", "G7");
    // Hiding the window and showing it again clears the result, so USE BC is disabled and the
    // label is empty.
    bcWindow.hide();
    show(bcWindow);
    EXPECT_FALSE(isEnabled(bcWindow, "btnUseBC"));
    EXPECT_EQ(text(bcWindow, "lblConvBC"), "");
}

TEST_F(BCWindow, FindsTheCoefficientWhoseSpeedFirstFallsBelowTheSecondVelocity) {
    findBC("2650", "2400", "100");
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    ASSERT_TRUE(isEnabled(bcWindow, "btnApplyBC"));
    const Number found = store().vBallisticCoefficient.num();
    EXPECT_EQ(text(bcWindow, "lblCalcBC"),
              "BC calculated based on 2 velocities: " + textnum::toText(found));
    // The ranges of the main calculation are back.
    EXPECT_EQ(store().iTargetRange, 1000);
    // The search borrows the store's ranges and bullet weight. Afterwards, the main calculation's
    // 1000, 100 and 168 are back.
    EXPECT_EQ(store().iZeroRange, 100);
    EXPECT_EQ(store().iBulletWeight, 168);

    // One more step of 0.001 must reach 2400, so the value found is the last one below the second
    // velocity at that step size.
    const Number step = Number::f4Literal(0.001);
    EXPECT_LT(speedAt(found, 100), 2400);
    EXPECT_GE(speedAt(found + step, 100), 2400);
    EXPECT_GT(found.toDouble(), 0.3);
    EXPECT_LT(found.toDouble(), 0.6);
}

TEST_F(BCWindow, AppliesTheFoundCoefficientAndLeavesTheDragTable) {
    // G7 is selected in the editor first, to show that Apply writes only the coefficient and keeps
    // the table.
    select(loadEditor, "cmbDragF", QStringLiteral("G7"));
    findBC("2650", "2400", "100");
    const QString found = store().vBallisticCoefficient.str();
    click(bcWindow, "btnApplyBC");
    EXPECT_EQ(text(loadEditor, "txtBC"), found);
    EXPECT_EQ(selected(loadEditor, "cmbDragF"), "G7");
    EXPECT_EQ(fake.messages, QStringList{"Calculated BC of " + found + " applied to current load"});
    EXPECT_FALSE(bcWindow.isVisible());
    // The store's drag function follows the editor's G7 as code 7.
    EXPECT_EQ(store().iDragFunction, 7);
}

TEST_F(BCWindow, MetresGiveALongerFlightAndAHigherCoefficient) {
    findBC("2650", "2400", "100");
    const double inYards = store().vBallisticCoefficient.num().toDouble();
    // With the metre factor, the same 100 covers a longer flight, so the same loss of speed needs
    // a higher coefficient.
    store().vRangeUnitFactor = Number::f4Literal(1.093);
    findBC("2650", "2400", "100");
    EXPECT_GT(store().vBallisticCoefficient.num().toDouble(), inYards);
}

TEST_F(BCWindow, ASecondVelocityNotBelowTheFirstIsInvalid) {
    findBC("2650", "2400", "100");
    ASSERT_TRUE(isEnabled(bcWindow, "btnApplyBC"));
    // Equal velocities count as invalid, just as a rising pair would.
    findBC("2400", "2400", "100");
    EXPECT_EQ(fake.messages, QStringList{"Velocities invalid!"});
    EXPECT_EQ(text(bcWindow, "lblCalcBC"), "");
    EXPECT_FALSE(isEnabled(bcWindow, "btnApplyBC"));
    // The ranges come back even on this refusal, and the busy depth returns to 0.
    EXPECT_EQ(store().iTargetRange, 1000);
    EXPECT_EQ(store().iZeroRange, 100);
    EXPECT_EQ(fake.busyDepth, 0);
}

// Cases with a message are refused by the next search; the rest are edits that withdraw the result
// without a message.
const StaleResult kStaleSearches[] = {
    {"SecondVelocityNotBelowTheFirst", "txtVelDist2", "2700", true, "Velocities invalid!"},
    {"EmptiedBox", "txtVelDist2", "", true, "'' is not a valid integer value"},
    {"FirstVelocityEdited", "txtVelDist1", "2800", false, ""},
    {"SecondVelocityEdited", "txtVelDist2", "2300", false, ""},
    {"DistanceEdited", "txtDistBMV", "150", false, ""},
};

class StaleSearches : public StaleResults {};

TEST_P(StaleSearches, AreWithdrawnAndApplyNothingUntilTheNextSearch) {
    findBC("2650", "2400", "100");
    const QString found = store().vBallisticCoefficient.str();
    // 2650 and 2400 over 100 give a label showing 0.35.
    ASSERT_EQ(text(bcWindow, "lblCalcBC"), "BC calculated based on 2 velocities: 0.35");
    ASSERT_TRUE(isEnabled(bcWindow, "btnApplyBC"));

    enter("btnCalcBC");
    EXPECT_EQ(text(bcWindow, "lblCalcBC"), "");
    EXPECT_FALSE(isEnabled(bcWindow, "btnApplyBC"));
    // lblApplyBCClick is called directly because the button is disabled. It must leave the
    // editor's 0.462 and keep the window open.
    window().lblApplyBCClick();
    EXPECT_EQ(text(loadEditor, "txtBC"), "0.462");
    EXPECT_TRUE(bcWindow.isVisible());

    // The next search that passes is the one applied.
    fake.messages.clear();
    // 2300 asks for a bigger loss of speed, so the result differs from the stale one, and Apply
    // writes this new one.
    findBC("2650", "2300", "100");
    const QString next = store().vBallisticCoefficient.str();
    ASSERT_NE(next, found);
    click(bcWindow, "btnApplyBC");
    EXPECT_EQ(text(loadEditor, "txtBC"), next);
}

INSTANTIATE_TEST_SUITE_P(Entries, StaleSearches, ::testing::ValuesIn(kStaleSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BCWindow, AnEmptyBulletWeightFliesWith50Grains) {
    // An empty weight in the load editor is taken as 50 grains for the search.
    setText(loadEditor, "txtBW", QString());
    findBC("2650", "2400", "100");
    EXPECT_EQ(store().iBulletWeight, 50);
}

TEST_F(BCWindow, AnEmptiedBoxStopsBeforeTheRangesAreLent) {
    // -7 is a mark that any saving of the ranges would overwrite. It survives and the busy state
    // never starts, because the empty box fails conversion first.
    store().iSavedZeroRange = -7;
    findBC("2650", "", "100");
    EXPECT_EQ(fake.messages, QStringList{"'' is not a valid integer value"});
    EXPECT_EQ(store().iSavedZeroRange, -7);
    EXPECT_FALSE(fake.wasBusy);
}

TEST_F(BCWindow, ABoxOutsideItsLimitsIsTakenAtTheLimit) {
    // A distance of 0 is taken as 1 and shown that way in the box.
    findBC("2650", "2400", "0");
    EXPECT_EQ(text(bcWindow, "txtDistBMV"), "1");
    setText(bcWindow, "txtVelDist1", QStringLiteral("9000"));
    // The box keeps 9000 while it is typed. Only the search clamps it to 4500, which also becomes
    // the store's muzzle velocity.
    EXPECT_EQ(text(bcWindow, "txtVelDist1"), "9000");
    click(bcWindow, "btnCalcBC");
    EXPECT_EQ(text(bcWindow, "txtVelDist1"), "4500");
    EXPECT_EQ(store().iMuzzleVelocity, 4500);
}

TEST_F(BCWindow, HelpLinksOpenTheirPages) {
    clickLink(bcWindow, "lblNeedHelp");
    clickLink(bcWindow, "lblNeedHelp1");
    // Each link opens its own page from the program's folder.
    EXPECT_EQ(fake.openedPages,
              (QStringList{folder.path("convert_calc_bc.htm"), folder.path("find_bc_2v.htm")}));
}

TEST_F(BCWindow, ClosingKeepsTheWindowSize) {
    // The window is resized to 400 wide and 420 high, and closing stores those client sizes in its
    // pair.
    bcWindow.resize(400, 420);
    bcWindow.close();
    EXPECT_FALSE(bcWindow.isVisible());
    const WindowSize& pair = store().WindowSizes[sizepair::BCCalculations];
    EXPECT_EQ(pair.clientWidth, 400);
    EXPECT_EQ(pair.clientHeight, 420);
}

} // namespace
