// The load comparison: its input checks, the grid, the values and markers of the
// loads, the compared quantity and the wind, the graph of the compared loads, the
// loads picked from My Loads, the atmosphere's APPLY, closing and the saved state.
#include "OutputsFixture.h"

#include "Controls.h"
#include "DatabaseFromSql.h"
#include "UserStateRow.h"

#include "AtmosphericConditions.h"
#include "BCCalculations.h"
#include "CompareLoads.h"
#include "GraphTrajectory.h"
#include "LoadComparison.h"
#include "MainWindow.h"
#include "SearchABDB.h"
#include "TargetPicture.h"
#include "UserSettings.h"
#include "myLoads.h"

#include "Database.h"
#include "ShotStore.h"
#include "TextNumber.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

class CompareFixture : public OutputsFixture {
protected:
    // The constructor runs the main calculation first, so that mainFigures holds the main window's
    // results before any comparison runs. It then fills the three slots with G1, G1 and G7 loads,
    // sets target 300 and zero 200, and ticks all three. Later checks compare figures() against
    // this snapshot to show that the comparison left the main window's results alone.
    CompareFixture() : compare(*windowRegistry().frmCompareLoads) {
        ShotStore& st = store();
        // Path is the compared quantity unless a test changes it; the caption and the value label
        // follow it.
        st.sCompareValue = QStringLiteral("Path");
        main.btnQuarnClick(); // the on-target limit and the main window's figures
        mainFigures = figures();
        setSlot(0, "168", "2650", "0.462", "Match", "G1");
        setSlot(1, "150", "2820", "0.409", "Soft Point", "G1");
        setSlot(2, "175", "2600", "0.243", "Match G7", "G7");
        edit("txtTargetRange")->setText(QStringLiteral("300"));
        edit("txtZeroRange")->setText(QStringLiteral("200"));
        tick(true, true, true);
    }

    QLineEdit* edit(const char* name) const { return control<QLineEdit>(compare, name); }
    // Slots and checks are named by letter: 'A' gives "CheckA".
    QCheckBox* check(char letter) const {
        const QByteArray name = QByteArray("Check") + letter;
        return control<QCheckBox>(compare, name.constData());
    }
    QLabel* label(const char* name) const { return control<QLabel>(compare, name); }
    // Slots are counted from 0 in these helpers, but the control names count from 1: slot 0 gives
    // "txtBulletWeight1".
    QString slotName(const char* pattern, int slot) const {
        return QString::fromLatin1(pattern).arg(slot + 1);
    }
    QLineEdit* slotEdit(const char* pattern, int slot) const {
        return control<QLineEdit>(compare, slotName(pattern, slot).toLatin1().constData());
    }
    QLabel* slotLabel(const char* pattern, int slot) const {
        return control<QLabel>(compare, slotName(pattern, slot).toLatin1().constData());
    }
    QComboBox* dragList(char letter) const {
        const QByteArray name = QByteArray("cmbDragTLoad") + letter;
        return control<QComboBox>(compare, name.constData());
    }

    void setSlot(int slot, const char* weight, const char* velocity, const char* coefficient,
                 const char* description, const char* dragTable) {
        slotEdit("txtBulletWeight%1", slot)->setText(QLatin1String(weight));
        slotEdit("txtMuzzleVelocity%1", slot)->setText(QLatin1String(velocity));
        slotEdit("txtBallisticCoefficient%1", slot)->setText(QLatin1String(coefficient));
        // The description field is looked up as a QLineEdit even though its name starts with
        // "lbl".
        slotEdit("lblTarget%1Info", slot)->setText(QLatin1String(description));
        // The slot index picks the drag list's letter: 0 is 'A', 2 is 'C'.
        dragList(char('A' + slot))->setCurrentText(QLatin1String(dragTable));
    }
    void tick(bool a, bool b, bool c) {
        check('A')->setChecked(a);
        check('B')->setChecked(b);
        check('C')->setChecked(c);
    }
    void compareNow() { control<QPushButton>(compare, "cmdQuarnCompare")->click(); }
    // Showing the window runs a comparison. processEvents lets the show handling finish before the
    // test reads the grid.
    void showCompare() {
        compare.show();
        QApplication::processEvents();
    }

    // Row 0 holds the column titles, and rows 1 to 3 hold loads A to C. Every cell must have an
    // item, or the item lookup dereferences null.
    QStringList gridRow(int row) const {
        auto* grid = control<QTableWidget>(compare, "gridCompare");
        QStringList texts;
        for (int c = 0; c < grid->columnCount(); ++c)
            texts << grid->item(row, c)->text();
        return texts;
    }
    // Seven "--" cells make up the row of a load that was not computed.
    static QStringList emptyRow() { return QStringList(7, QStringLiteral("--")); }

    TargetPicture& target() const { return *control<TargetPicture>(compare, "imgTargetMain"); }
    // markerOf maps a slot index to its marker on the target picture, so both helpers read that
    // slot's own marker.
    bool markerShown(int slot) const { return target().isMarkerVisible(compare.markerOf(slot)); }
    QPointF markerAt(int slot) const { return target().markerPos(compare.markerOf(slot)); }

    // The five result labels of the main window. They are compared before and after to show that
    // the comparison's runs did not change them.
    QStringList figures() const {
        QStringList texts;
        for (const char* name :
             {"lblShowVel", "lblShowEnergy", "lblShowDrift", "lblShowLead", "lblSetSights"})
            texts << control<QLabel>(main, name)->text();
        return texts;
    }

    // Refers to the window held by the registry; the fixture does not own it.
    TfrmCompareLoads& compare;
    QStringList mainFigures;
};

// ---- the input check ----

struct CheckRow {
    const char* name;
    const char* field;
    const char* text;
    const char* message; // nullptr: the comparison runs
    const char* focus;
};

class CompareInputCheck : public CompareFixture, public ::testing::WithParamInterface<CheckRow> {};

TEST_P(CompareInputCheck, FirstFailingFieldIsNamedAndFocusedAndNothingIsComputed) {
    const CheckRow& row = GetParam();
    // The first show compares the fixture's valid loads, so there must be no message yet. Only the
    // next compareNow is judged.
    showCompare();
    ASSERT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    // Captures the caption and the value label, so that a refused run can be shown to have left
    // them alone.
    const QString captionBefore = compare.windowTitle();
    const QString showValueBefore = label("lblShowValue")->text();
    // A marker value: a successful run writes load C's drag function here (7 for its G7 table).
    // Seeing 99 afterwards means the comparison stopped before computing.
    store().iCompareDragC = 99;

    edit(row.field)->setText(QLatin1String(row.text));
    compareNow();
    // A row with no message is one the checks accept. There is no message, the exit flag stays
    // clear, and load A's row is filled.
    if (!row.message) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
        EXPECT_FALSE(compare.bGetOutOfHere);
        EXPECT_NE(gridRow(1), emptyRow());
        EXPECT_EQ(store().iCompareDragC, 7);
        return;
    }
    // Exactly one message is shown, even though other fields may hold values that would be refused
    // later in the check order.
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(row.message)});
    // Only the range checks set the exit flag and move the focus. A conversion error stops the run
    // without either, so those rows carry no focus name.
    if (row.focus) {
        EXPECT_TRUE(compare.bGetOutOfHere);
        EXPECT_EQ(compare.focusWidget()->objectName(), QLatin1String(row.focus));
    }
    // Nothing from the refused run is visible: every load row is empty, and no marker or value box
    // is shown.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(gridRow(r), emptyRow()) << r;
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(markerShown(slot));
        EXPECT_TRUE(slotLabel("txtBallisticBox%1", slot)->isHidden());
        EXPECT_TRUE(slotLabel("shpValue%1", slot)->isHidden());
    }
    EXPECT_EQ(compare.windowTitle(), captionBefore);
    EXPECT_EQ(label("lblShowValue")->text(), showValueBefore);
    EXPECT_EQ(store().iCompareDragC, 99);
}

// One message serves both the target range and the zero range.
constexpr const char* kRangeMessage = "Enter Target Range between 1 and 2500";

// Each field is tried at its accepted edges (1 and 2500 for ranges, 300 and 4500 for velocity) and
// just beyond them, and also empty, zero and negative. Text that is no number gives the
// converter's message instead of the field's own.
INSTANTIATE_TEST_SUITE_P(
    Table, CompareInputCheck,
    ::testing::Values(
        CheckRow{"TargetRange1", "txtTargetRange", "1", nullptr, nullptr},
        CheckRow{"TargetRange2500", "txtTargetRange", "2500", nullptr, nullptr},
        CheckRow{"TargetRange0", "txtTargetRange", "0", kRangeMessage, "txtTargetRange"},
        CheckRow{"TargetRangeNegative", "txtTargetRange", "-5", kRangeMessage, "txtTargetRange"},
        CheckRow{"TargetRange2501", "txtTargetRange", "2501", kRangeMessage, "txtTargetRange"},
        CheckRow{"TargetRangeEmpty", "txtTargetRange", "", kRangeMessage, "txtTargetRange"},
        CheckRow{"ZeroRange0", "txtZeroRange", "0", kRangeMessage, "txtZeroRange"},
        CheckRow{"ZeroRangeEmpty", "txtZeroRange", "", kRangeMessage, "txtZeroRange"},
        CheckRow{"ZeroRange2501", "txtZeroRange", "2501", kRangeMessage, "txtZeroRange"},
        CheckRow{"Velocity300", "txtMuzzleVelocity1", "300", nullptr, nullptr},
        CheckRow{"Velocity4500", "txtMuzzleVelocity1", "4500", nullptr, nullptr},
        CheckRow{"Velocity299", "txtMuzzleVelocity1", "299",
                 "Enter valid Muzzle Velocity for LOAD A", "txtMuzzleVelocity1"},
        CheckRow{"Velocity4501", "txtMuzzleVelocity2", "4501",
                 "Enter valid Muzzle Velocity for LOAD B", "txtMuzzleVelocity2"},
        CheckRow{"VelocityEmpty", "txtMuzzleVelocity3", "",
                 "Enter valid Muzzle Velocity for LOAD C", "txtMuzzleVelocity3"},
        CheckRow{"CoefficientZero", "txtBallisticCoefficient3", "0",
                 "Enter valid Ballistic Coefficient for LOAD C", "txtBallisticCoefficient3"},
        CheckRow{"CoefficientNegative", "txtBallisticCoefficient1", "-0.3",
                 "Enter valid Ballistic Coefficient for LOAD A", "txtBallisticCoefficient1"},
        CheckRow{"WeightEmpty", "txtBulletWeight1", "", "Enter Bullet Weight for LOAD A",
                 "txtBulletWeight1"},
        CheckRow{"WeightZero", "txtBulletWeight2", "0", "Enter Bullet Weight for LOAD B",
                 "txtBulletWeight2"},
        CheckRow{"WeightNegative", "txtBulletWeight3", "-150", "Enter Bullet Weight for LOAD C",
                 "txtBulletWeight3"},
        CheckRow{"WeightNotANumber", "txtBulletWeight2", "abc",
                 "'abc' is not a valid integer value", nullptr},
        CheckRow{"CoefficientNotANumber", "txtBallisticCoefficient2", "abc",
                 "'abc' is not a valid floating point value", nullptr},
        CheckRow{"RangeNotAWholeNumber", "txtTargetRange", "300.5",
                 "'300.5' is not a valid integer value", nullptr}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

TEST_F(CompareFixture, OnlyTickedSlotsAreCheckedAndAnEarlierFailureWins) {
    showCompare();
    // With load B unticked, its empty fields are never read: no message, and its row stays empty.
    tick(true, false, true);
    for (const char* pattern :
         {"txtBulletWeight%1", "txtMuzzleVelocity%1", "txtBallisticCoefficient%1"})
        slotEdit(pattern, 1)->clear();
    compareNow();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(gridRow(2), emptyRow());

    // Both the zero range and load A's velocity are now bad. Only the range message appears,
    // because the ranges are checked before any slot and the first failure stops the check.
    edit("txtZeroRange")->setText(QStringLiteral("0"));
    slotEdit("txtMuzzleVelocity%1", 0)->setText(QStringLiteral("10"));
    compareNow();
    EXPECT_EQ(fake.messages, QStringList{kRangeMessage});
}

TEST_F(CompareFixture, NoTickedLoadStillTitlesTheGridAndTheCaption) {
    // Even with no load ticked, showing the window titles the grid and sets the caption and the
    // value label from the compared quantity (Path) and the target range (300 Yards).
    tick(false, false, false);
    showCompare();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(gridRow(0),
              (QStringList{"Range(Yards)", "Velocity(Fps)", "Energy(Ft-Lbs)", "Drop(Inches)",
                           "Path(Inches)", "Deflection(Inches)", "TOF(sec)"}));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(gridRow(r), emptyRow());
    EXPECT_EQ(label("lblShowValue")->text(), QStringLiteral("Path at 300 Yards is:"));
    EXPECT_EQ(compare.windowTitle(), QStringLiteral("-- Comparing BULLET PATH --"));
}

// ---- the comparison ----

TEST_F(CompareFixture, TickedLoadsFillTheirRowsValuesAndMarkers) {
    // Load A is the main window's load at the main window's ranges: the same figures.
    edit("txtTargetRange")->setText(QStringLiteral("1000"));
    edit("txtZeroRange")->setText(QStringLiteral("300"));
    tick(true, false, true);
    // Load B is unticked, so its drag value must keep this marker value; a run writes only the
    // ticked slots.
    store().iCompareDragB = 42;
    store().sCompareValue = QStringLiteral("Velocity");
    showCompare();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();

    const QStringList a = gridRow(1);
    // Grid columns: 0 range, 1 velocity, 2 energy, 5 deflection, 6 time of flight. Load A matches
    // the main window's load at the same ranges, so its cells equal the main window's labels.
    EXPECT_EQ(a[0], QStringLiteral("1000"));
    EXPECT_EQ(a[1], control<QLabel>(main, "lblShowVel")->text());
    EXPECT_EQ(a[2], control<QLabel>(main, "lblShowEnergy")->text());
    EXPECT_EQ(a[5], control<QLabel>(main, "lblShowDrift")->text());
    EXPECT_EQ(gridRow(2), emptyRow());
    const QStringList c = gridRow(3);
    EXPECT_NE(c, emptyRow());
    EXPECT_NE(c[1], a[1]);
    // Time of flight is shown with three decimals.
    EXPECT_TRUE(c[6].contains(QLatin1Char('.')) && c[6].section('.', 1).size() == 3)
        << c[6].toStdString();

    ShotStore& st = store();
    // Load A flies G1 and gets 1, load C flies G7 and gets 7. Load B keeps 42 because it did not
    // run.
    EXPECT_EQ(st.iCompareDragA, 1);
    EXPECT_EQ(st.iCompareDragB, 42);
    EXPECT_EQ(st.iCompareDragC, 7);
    // Each ticked load's value box shows its grid cell for the compared quantity, here velocity in
    // column 1. Unticked loads have their box and trace hidden.
    EXPECT_EQ(slotLabel("txtBallisticBox%1", 0)->text(), a[1]);
    EXPECT_EQ(slotLabel("txtBallisticBox%1", 2)->text(), c[1]);
    EXPECT_FALSE(slotLabel("txtBallisticBox%1", 0)->isHidden());
    EXPECT_TRUE(slotLabel("txtBallisticBox%1", 1)->isHidden());
    EXPECT_FALSE(slotLabel("shpTrace%1", 2)->isHidden());
    EXPECT_TRUE(slotLabel("shpTrace%1", 1)->isHidden());
    EXPECT_EQ(label("lblShowValue")->text(), QStringLiteral("Velocity at 1000 Yards is:"));
    EXPECT_EQ(compare.windowTitle(), QStringLiteral("-- Comparing VELOCITY --"));
    // After a run, the focus returns to the target range field.
    EXPECT_EQ(compare.focusWidget()->objectName(), QStringLiteral("txtTargetRange"));

    // Far below a 10-inch target at 1000 yards: off the target, the value still shown.
    EXPECT_FALSE(markerShown(0));
    // A shot that misses the target hides the marker but shows the "off" label, and the value box
    // still shows the value.
    EXPECT_FALSE(slotLabel("lblshot%1off", 0)->isHidden());
    EXPECT_FALSE(slotLabel("shpValue%1", 0)->isHidden());
    EXPECT_TRUE(slotLabel("lblshot%1off", 1)->isHidden());

    // The store's engine inputs are the main window's again.
    EXPECT_EQ(st.iDragFunction, 1);
    // After the comparison, the main window's muzzle velocity, target range and weight are in the
    // store again, and so is its drag function.
    EXPECT_EQ(st.iMuzzleVelocity, 2650);
    EXPECT_EQ(st.iTargetRange, 1000);
    EXPECT_EQ(st.iBulletWeight, 168);
}

TEST_F(CompareFixture, MarkersSitWhereThePathPutsThem) {
    // At 250 yards every path is within the 5.1-inch limit, so every marker is shown. Its y is 232
    // minus 40 pixels per inch of path; a path of 1.25 puts it at 182.
    edit("txtTargetRange")->setText(QStringLiteral("250"));
    showCompare();
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const QStringList row = gridRow(slot + 1);
        const double path = textnum::toFloat(row[4]);
        ASSERT_LT(std::abs(path), 5.1);
        EXPECT_TRUE(markerShown(slot));
        EXPECT_TRUE(slotLabel("lblshot%1off", slot)->isHidden());
        EXPECT_EQ(markerAt(slot), QPointF(256, static_cast<float>(232 - 40 * path)));
    }
}

TEST_F(CompareFixture, ALoadThatCannotReachTheRangeSaysWhyAndTheOthersStillShow) {
    edit("txtTargetRange")->setText(QStringLiteral("2500"));
    // 300 fps with a BC of 0.05 cannot reach 2500 yards. Load B's failure gives one message
    // prefixed with its letter, while A and C are still computed and shown.
    setSlot(1, "150", "300", "0.05", "Slow", "G1");
    showCompare();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].startsWith(
        QStringLiteral("LOAD B: Out of range: the bullet cannot reach this range")))
        << fake.messages[0].toStdString();
    EXPECT_NE(gridRow(1), emptyRow());
    EXPECT_EQ(gridRow(2), emptyRow());
    EXPECT_NE(gridRow(3), emptyRow());
    EXPECT_FALSE(slotLabel("txtBallisticBox%1", 0)->isHidden());
    EXPECT_TRUE(slotLabel("txtBallisticBox%1", 1)->isHidden());
    EXPECT_FALSE(slotLabel("txtBallisticBox%1", 2)->isHidden());
    // The failed load changes neither the caption nor the drag function left in the store.
    EXPECT_EQ(compare.windowTitle(), QStringLiteral("-- Comparing BULLET PATH --"));
    EXPECT_EQ(store().iDragFunction, 1);
}

// ---- markers ----

struct MarkerRow {
    // The fields feed placeComparedMarker: the path and the drift in inches, whether drift is
    // compared, and the wind direction in degrees. The expected top-left and on-target flag are
    // what it must return.
    const char* name;
    double path;
    double drift;
    bool withDrift;
    int windDirection;
    QPointF topLeft;
    bool onTarget;
};

class ComparedMarkerPlace : public ::testing::TestWithParam<MarkerRow> {};

// A 10-inch target: 40 pixels an inch, on the target up to 5.1 inches either way.
TEST_P(ComparedMarkerPlace, FollowsPathAndWind) {
    const MarkerRow& row = GetParam();
    // Target size 10 and an on-target limit of 5.1 inches, passed as an F4 literal.
    const ComparedMarker m = placeComparedMarker(10, Number::f4Literal(5.1), D(row.path),
                                                 D(row.drift), row.withDrift, row.windDirection);
    EXPECT_EQ(m.topLeft, row.topLeft);
    EXPECT_EQ(m.onTarget, row.onTarget);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComparedMarkerPlace,
    ::testing::Values(
        MarkerRow{"PathUp", 1.25, 0, false, 0, {256, 182}, true},
        MarkerRow{"PathDown", -2, 0, false, 0, {256, 312}, true},
        MarkerRow{"DriftIgnoredUnlessCompared", 0, 1.5, false, 90, {256, 232}, true},
        MarkerRow{"WindFrom90PushesLeft", 0, 1.5, true, 90, {196, 232}, true},
        MarkerRow{"WindFrom270PushesRight", 0, 1.5, true, 270, {316, 232}, true},
        MarkerRow{"WindFrom0StaysCentred", 0, 1.5, true, 0, {256, 232}, true},
        MarkerRow{"WindFrom180StaysCentred", 0, 1.5, true, 180, {256, 232}, true},
        MarkerRow{"WindFrom181PushesRightAsOnTheMainTarget", 0, 1.5, true, 181, {316, 232}, true},
        MarkerRow{"WindFrom360StaysCentred", 0, 1.5, true, 360, {256, 232}, true},
        MarkerRow{"PathAtTheLimitIsOn", 5.1, 0, false, 0, {256, 28}, true},
        MarkerRow{"PathBeyondTheLimitIsOff", 5.11, 0, false, 0, {256, 27.6f}, false},
        MarkerRow{"PathBelowTheLimitIsOff", -5.2, 0, false, 0, {256, 440}, false},
        MarkerRow{"DriftBeyondTheLimitIsOff", 0, 5.2, true, 90, {48, 232}, false},
        MarkerRow{
            "DriftBeyondTheLimitCountsOnlyWhenCompared", 0, 5.2, false, 90, {256, 232}, true}),
    [](const ::testing::TestParamInfo<MarkerRow>& info) { return std::string(info.param.name); });

// ---- the compared quantity and the wind ----

TEST_F(CompareFixture, ChoosingBulletDriftComparesDriftAndShowsTheWind) {
    // 10 mph from 90 degrees; these fields are applied through the atmosphere dialog.
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("90"));
    showCompare();
    // Choosing the drift menu item sets the compared value, switches all three graph types to
    // Wind, and leaves only that menu item checked among the compared quantities.
    control<QAction>(compare, "mnuBulletDrift")->trigger();
    ShotStore& st = store();
    EXPECT_EQ(st.sCompareValue, QStringLiteral("Drift"));
    EXPECT_EQ(st.sGraphTypeSingle, QStringLiteral("Wind"));
    EXPECT_EQ(st.sGraphTypeDouble, QStringLiteral("Wind"));
    EXPECT_EQ(st.sGraphTypeTriple, QStringLiteral("Wind"));
    EXPECT_EQ(compare.windowTitle(), QStringLiteral("-- Comparing BULLET DRIFT --"));
    QStringList checked;
    for (const ComparedQuantity& q : comparedQuantities())
        if (control<QAction>(compare, q.menuItem)->isChecked())
            checked << QLatin1String(q.menuItem);
    EXPECT_EQ(checked, QStringList{"mnuBulletDrift"});
    // A preset direction is named with its clock face ("East (3 o'clock)") and shows the arrow
    // icon; ImageCWRL stays hidden.
    EXPECT_EQ(label("lblCrosswindspeed")->text(), QStringLiteral("10 mph from East (3 o'clock)"));
    EXPECT_FALSE(label("lblCrosswindspeed")->isHidden());
    EXPECT_FALSE(label("imgWindDirIcon")->isHidden());
    EXPECT_TRUE(label("ImageCWRL")->isHidden());
    // Wind from 3 o'clock: every marker left of the centre by its drift.
    for (int slot = 0; slot < 3; ++slot) {
        const double drift = textnum::toFloat(gridRow(slot + 1)[5]);
        EXPECT_EQ(slotLabel("txtBallisticBox%1", slot)->text(), gridRow(slot + 1)[5]);
        EXPECT_GT(drift, 0);
        // Wind from 90 moves each marker left by 40 pixels for every inch of its drift.
        EXPECT_EQ(markerAt(slot).x(), static_cast<float>(256 - 40 * drift)) << slot;
    }

    // A direction that is no preset: the blank in place of the arrow.
    setAtmosphere("txtWindDirection", QStringLiteral("30"));
    // CheckMenu rebuilds the wind display from the current atmosphere. For 30 degrees the
    // direction is named in degrees, and the blank ImageCWRL replaces the arrow icon.
    compare.CheckMenu();
    EXPECT_EQ(label("lblCrosswindspeed")->text(), QStringLiteral("10 mph from 30 degrees"));
    EXPECT_TRUE(label("imgWindDirIcon")->isHidden());
    EXPECT_FALSE(label("ImageCWRL")->isHidden());

    // No wind, or another quantity: nothing about the wind.
    setAtmosphere("txtwindspeed", QStringLiteral("0"));
    // A wind speed of zero hides all three wind controls.
    compare.CheckMenu();
    for (const char* name : {"lblCrosswindspeed", "imgWindDirIcon", "ImageCWRL"})
        EXPECT_TRUE(label(name)->isHidden()) << name;
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    // Switching to energy hides the wind label and fills each value box from the energy column, 2.
    // The triple graph type follows and becomes Energy.
    control<QAction>(compare, "mnuEnergy")->trigger();
    EXPECT_TRUE(label("lblCrosswindspeed")->isHidden());
    EXPECT_EQ(slotLabel("txtBallisticBox%1", 1)->text(), gridRow(2)[2]);
    EXPECT_EQ(st.sGraphTypeTriple, QStringLiteral("Energy"));
}

TEST_F(CompareFixture, AtmosphereApplyRecomputesOnlyWhileShown) {
    showCompare();
    // The calm row is kept so the drift cell can be shown to change after APPLY.
    const QStringList calm = gridRow(1);
    store().sCompareValue = QStringLiteral("Drift");
    compare.CheckMenu();
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("270"));
    // APPLY in the atmosphere dialog reruns the comparison while this window is shown. Wind from
    // 270 is named West and moves load A's marker right of the centre.
    atmosphere.cmdAcceptConditionsClick();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_NE(gridRow(1)[5], calm[5]);
    EXPECT_EQ(label("lblCrosswindspeed")->text(), QStringLiteral("10 mph from West (9 o'clock)"));
    EXPECT_FALSE(label("lblCrosswindspeed")->isHidden());
    EXPECT_GT(markerAt(0).x(), 256);

    // Once the window is hidden, APPLY leaves its grid alone, even with a different wind speed.
    compare.hide();
    const QStringList windy = gridRow(1);
    setAtmosphere("txtwindspeed", QStringLiteral("20"));
    atmosphere.cmdAcceptConditionsClick();
    EXPECT_EQ(gridRow(1), windy);
}

// ---- showing and closing ----

TEST_F(CompareFixture, ShowingTicksTheSavedLoadsAndCopiesTheTargetScale) {
    tick(false, false, false);
    ShotStore& st = store();
    // Only the exact text "True" ticks a load; lower-case "true" leaves load C unticked.
    st.sCompareCheckA = QStringLiteral("True");
    st.sCompareCheckB = QStringLiteral("False");
    st.sCompareCheckC = QStringLiteral("true"); // only "True" ticks
    // Writes the target images into the data folder so the picture can load its file.
    for (const char* name : {"target.bmp", "targethires.png"}) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(folder.path(QLatin1String(name))));
    }
    // The target chosen in the main window carries over to this window: its ring scale label reads
    // "2 Inch Rings", and the picture file is the store's data path plus its target image.
    control<QAction>(main, "mnu40inchTrg")->trigger();
    showCompare();
    EXPECT_TRUE(check('A')->isChecked());
    EXPECT_FALSE(check('B')->isChecked());
    EXPECT_FALSE(check('C')->isChecked());
    EXPECT_EQ(label("lblTargetSizeScaleCPL")->text(), QStringLiteral("2 Inch Rings"));
    EXPECT_EQ(target().pictureFile(), st.sDataPath + st.sTargetImage);
    EXPECT_NE(gridRow(1), emptyRow());
    // Showing the window gives it this default size.
    EXPECT_EQ(compare.size(), QSize(781, 618));
}

TEST_F(CompareFixture, ClosingSavesTheTicksAndPutsTheMainWindowsResultsBack) {
    showCompare(); // load C flies with G7
    tick(true, false, true);
    // Closing writes each tick as the text "True" or "False". It also reruns the main calculation,
    // which puts the main window's figures and drag function back; the saved settings row carries
    // that drag function as "1".
    compare.close();
    ShotStore& st = store();
    EXPECT_EQ(st.sCompareCheckA, QStringLiteral("True"));
    EXPECT_EQ(st.sCompareCheckB, QStringLiteral("False"));
    EXPECT_EQ(st.sCompareCheckC, QStringLiteral("True"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(figures(), mainFigures);
    EXPECT_EQ(st.iDragFunction, 1);
    EXPECT_EQ(
        UserStateRow().collect(QStringList()).value(userSettingColumnNames().indexOf("dragf")),
        QStringLiteral("1"));
    // Closing also records the window's client width in its WindowSizes entry.
    EXPECT_EQ(st.WindowSizes[7].clientWidth, 781);

    // The main calculation runs once: its angle check speaks once.
    setMain("txtFiringAngle", QStringLiteral("91"));
    // An out-of-range firing angle in the main window gives exactly one message on close, which
    // shows that the main calculation ran only once.
    showCompare();
    compare.close();
    EXPECT_EQ(fake.messages, QStringList{"Enter Firing Angle between -90 and 90 degrees"});
}

// ---- the graph of the compared loads ----

TEST_F(CompareFixture, GraphModeFollowsTheTicksAndAnUntickedLoadLeavesTheLegend) {
    ShotStore& st = store();
    st.sGraphTypeDouble = st.sGraphTypeTriple = QStringLiteral("Velocity");
    st.sGraphRangeDouble = st.sGraphRangeTriple = QStringLiteral("500");
    showCompare();
    // With all three loads ticked, the graph opens in mode 3, and each series is named from its
    // slot: weight in gr, description, velocity in fps, then two spaces and the BC.
    control<QPushButton>(compare, "btnGraphComparison")->click();
    EXPECT_EQ(st.iGraphMode, 3);
    EXPECT_EQ(graph.Series2->count(), 11);
    EXPECT_EQ(graph.Series2->name(),
              QStringLiteral("150gr Soft Point Velocity: 2820fps  BC: 0.409"));

    // Load B unticked while the graph of all three is open: two loads, B out of it.
    check('B')->setChecked(false);
    // Reopening the graph with load B unticked gives mode 2. B's series is emptied and its legend
    // marker hidden, while A and C keep their series.
    control<QAction>(compare, "mnuGraphComparison")->trigger();
    EXPECT_EQ(st.iGraphMode, 2);
    EXPECT_TRUE(st.bGraphLoadA && !st.bGraphLoadB && st.bGraphLoadC);
    EXPECT_EQ(graph.Series1->count(), 11);
    EXPECT_EQ(graph.Series2->count(), 0);
    EXPECT_EQ(graph.Series3->count(), 11);
    QLegend* legend = graph.chart()->legend();
    EXPECT_FALSE(legend->markers(graph.Series2).first()->isVisible());
    EXPECT_TRUE(legend->markers(graph.Series3).first()->isVisible());
    EXPECT_EQ(graph.Series3->name(), QStringLiteral("175gr Match G7 Velocity: 2600fps  BC: 0.243"));
    graph.close();
    // Closing the graph leaves the main window's drag function in the store.
    EXPECT_EQ(st.iDragFunction, 1);

    tick(false, false, false);
    // With no load ticked the mode is still 2, and every series is empty with its legend marker
    // hidden.
    control<QAction>(compare, "mnuGraphComparison")->trigger();
    EXPECT_EQ(st.iGraphMode, 2);
    for (QLineSeries* s : {graph.Series1, graph.Series2, graph.Series3}) {
        EXPECT_EQ(s->count(), 0);
        EXPECT_FALSE(legend->markers(s).first()->isVisible());
    }
    graph.close();
}

// The compared loads take nothing of the main window but its sight height: an angle
// typed there and not yet computed does not stop them.
TEST_F(CompareFixture, TheGraphOfComparedLoadsDrawsWhateverTheMainWindowsAngleHolds) {
    ShotStore& st = store();
    st.sGraphTypeTriple = QStringLiteral("Velocity");
    st.sGraphRangeTriple = QStringLiteral("500");
    showCompare();
    control<QPushButton>(compare, "btnGraphComparison")->click();
    // The three series are copied before the main window's angle is changed, so the next plot can
    // be compared point for point.
    const std::array<QList<QPointF>, 3> drawn{graph.Series1->points(), graph.Series2->points(),
                                              graph.Series3->points()};
    graph.close();

    // An angle of 95 is out of range, but it is only typed and not yet computed. The compared
    // loads must plot the same points with no message.
    setMain("txtFiringAngle", QStringLiteral("95"));
    control<QPushButton>(compare, "btnGraphComparison")->click();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(graph.Series1->points(), drawn[0]);
    EXPECT_EQ(graph.Series2->points(), drawn[1]);
    EXPECT_EQ(graph.Series3->points(), drawn[2]);
    EXPECT_EQ(drawn[1].size(), 11);
    graph.close();
}

struct GraphOpener {
    const char* name;
    const char* window; // the window whose control opens the graph
    const char* control;
};

void PrintTo(const GraphOpener& o, std::ostream* out) {
    *out << o.name;
}

class GraphInAppliedAir : public CompareFixture, public ::testing::WithParamInterface<GraphOpener> {
protected:
    // Opens the graph either through a push button or, if the window has no button of that name,
    // through an action. Then it processes events so the graph is drawn.
    void openGraph() {
        const GraphOpener& o = GetParam();
        QWidget& window = QLatin1String(o.window) == QLatin1String("main")
                              ? static_cast<QWidget&>(main)
                              : static_cast<QWidget&>(compare);
        if (auto* button = window.findChild<QPushButton*>(QLatin1String(o.control)))
            button->click();
        else
            control<QAction>(window, o.control)->trigger();
        QApplication::processEvents();
    }
    // The points of the three series, one "range:value" a point, series apart by "|".
    QString drawn() const {
        QStringList series;
        for (const QLineSeries* s : {graph.Series1, graph.Series2, graph.Series3}) {
            QStringList points;
            for (const QPointF& p : s->points())
                points << QStringLiteral("%1:%2").arg(p.x()).arg(p.y(), 0, 'g', 17);
            series << points.join(u' ');
        }
        return series.join(u'|');
    }
    static double lastValue(const QString& drawn) {
        // Takes the y value of the last point in the first series; at a range of 1000 that is the
        // farthest point.
        return drawn.section(u'|', 0, 0).section(u' ', -1).section(u':', 1).toDouble();
    }
    // The open graph's range picked again, then the graph closed and opened afresh.
    struct Replot {
        QString replotted;
        QString afresh;
    };
    Replot replotThenReopen() {
        // Triggering mnu1000 picks the open graph's range again, which replots in place. The graph
        // is then closed and opened anew, giving both drawings of the same state.
        control<QAction>(graph, "mnu1000")->trigger();
        Replot r;
        r.replotted = drawn();
        graph.close();
        openGraph();
        r.afresh = drawn();
        graph.close();
        return r;
    }
};

// The air applied while the graph is open is the air of its next plot: a range chosen
// again draws what a graph opened afresh in that air draws.
TEST_P(GraphInAppliedAir, ARangeChosenAfterApplyIsTheGraphOpenedInThatAir) {
    ShotStore& st = store();
    st.sGraphTypeSingle = st.sGraphTypeTriple = QStringLiteral("Velocity");
    st.sGraphRangeSingle = st.sGraphRangeTriple = QStringLiteral("1000");
    showCompare();
    openGraph();
    ASSERT_TRUE(graph.isVisible());
    // The drawing before any air is applied, used as the baseline for the thinner air.
    const QString atSeaLevel = drawn();
    ASSERT_EQ(graph.Series1->count(), 11);

    // 8000 feet and 22.00 inHg, applied with the APPLY button while the graph stays open.
    setAtmosphere("txtAltitude", QStringLiteral("8000"));
    setAtmosphere("txtpressure", QStringLiteral("22.00"));
    control<QPushButton>(atmosphere, "cmdAcceptConditions")->click();
    const Replot r = replotThenReopen();

    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    // A replot in place must read the newly applied air exactly as a graph opened afresh does.
    EXPECT_EQ(r.replotted, r.afresh);
    // Thinner air: the bullet keeps more of its speed at 1000 yards.
    EXPECT_GT(lastValue(r.replotted), lastValue(atSeaLevel) + 100);
    EXPECT_EQ(st.iDragFunction, 1);
}

// The search for the BC from two velocities leaves standard air and no wind in the
// store: a graph re-plotted after it still flies in the dialog's air and wind, as the
// graph did before and as one opened afresh does.
TEST_P(GraphInAppliedAir, AReplotAfterTheBCSearchFliesInTheDialogsAirAndWind) {
    ShotStore& st = store();
    st.sGraphTypeSingle = st.sGraphTypeTriple = QStringLiteral("Wind");
    st.sGraphRangeSingle = st.sGraphRangeTriple = QStringLiteral("1000");
    setAtmosphere("txtAltitude", QStringLiteral("8000"));
    setAtmosphere("txtpressure", QStringLiteral("22.00"));
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("90"));
    control<QPushButton>(atmosphere, "cmdAcceptConditions")->click();
    showCompare();
    openGraph();
    const QString opened = drawn();
    // Air and wind are applied before the first plot, so this drawing is the reference for both
    // later drawings.
    ASSERT_GT(lastValue(opened), 10); // a crosswind drifts the bullet

    // The search, in the BC window as the load editor shows it.
    QDialog& bcWindow = *windowRegistry().frmBCCalculations;
    bcWindow.show();
    QApplication::processEvents();
    control<QLineEdit>(bcWindow, "txtVelDist1")->setText(QStringLiteral("2650"));
    control<QLineEdit>(bcWindow, "txtVelDist2")->setText(QStringLiteral("2400"));
    control<QLineEdit>(bcWindow, "txtDistBMV")->setText(QStringLiteral("100"));
    control<QPushButton>(bcWindow, "btnCalcBC")->click();
    bcWindow.close();
    // These asserts confirm the search left no wind and no altitude in the store. A replot that
    // read the store's air would then differ from the opened drawing.
    ASSERT_EQ(st.vWindSpeed.num().toDouble(), 0);
    ASSERT_EQ(st.vAltitude.num().toDouble(), 0);

    const Replot r = replotThenReopen();

    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    // Both the in-place replot and the afresh one must match the drawing made before the search.
    EXPECT_EQ(r.replotted, opened);
    EXPECT_EQ(r.replotted, r.afresh);
}

// Runs both graph tests once for the main window's trajectory graph and once for the comparison's
// graph.
INSTANTIATE_TEST_SUITE_P(Openers, GraphInAppliedAir,
                         ::testing::Values(GraphOpener{"MainLoad", "main", "mnuGraphTrajectory"},
                                           GraphOpener{"ComparedLoads", "compare",
                                                       "btnGraphComparison"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The texts the legend draws, as the chart's scene holds them.
QStringList legendTexts(const TfrmGraphTrajectory& graph) {
    QStringList texts;
    // Reads every visible text item in the chart's scene that contains "Velocity: ", which are the
    // legend's entries. Sorting removes the scene's item order from the result.
    for (const QGraphicsItem* item : graph.chart()->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            if (text->isVisible() && text->toPlainText().contains(QStringLiteral("Velocity: ")))
                texts << text->toPlainText();
    texts.sort();
    return texts;
}

// The legend names each compared load once and whole at the window's default size,
// and at every plot as its slot then reads: a range chosen again after a slot changed
// draws and names what a graph opened afresh draws and names.
TEST_F(CompareFixture, TheLegendNamesEachLoadOnceAsItsSlotReadsAtThePlot) {
    ShotStore& st = store();
    st.sGraphTypeTriple = QStringLiteral("Velocity");
    st.sGraphRangeTriple = QStringLiteral("1000");
    setSlot(0, "168", "2650", "0.462", "168gr Match Factory Load", "G1");
    setSlot(1, "150", "2820", "0.409", "Federal Power-Shok SP", "G1");
    setSlot(2, "175", "2600", "0.243", "Sierra MatchKing HPBT", "G7");
    showCompare();
    control<QPushButton>(compare, "btnGraphComparison")->click();
    // At the graph's default size, each legend entry breaks after the description and puts a
    // single space before BC. The series name keeps two spaces.
    EXPECT_EQ(graph.size(), QSize(817, 570));
    EXPECT_EQ(graph.Series1->name(),
              QStringLiteral("168gr Match Factory Load Velocity: 2650fps  BC: 0.462"));
    EXPECT_EQ(graph.Series2->name(),
              QStringLiteral("150gr Federal Power-Shok SP Velocity: 2820fps  BC: 0.409"));
    QApplication::processEvents(); // laid out as drawn
    EXPECT_EQ(legendTexts(graph),
              (QStringList{"150gr Federal Power-Shok SP\nVelocity: 2820fps BC: 0.409",
                           "168gr Match Factory Load\nVelocity: 2650fps BC: 0.462",
                           "175gr Sierra MatchKing HPBT\nVelocity: 2600fps BC: 0.243"}));

    // Changing slot A while the graph is open has an effect only when the graph replots. The
    // replot must then name and draw the new load: its first point is at 3000, its muzzle
    // velocity.
    setSlot(0, "150", "3000", "0.400", "Hunting", "G1");
    control<QAction>(graph, "mnu1000")->trigger();
    const QString replottedName = graph.Series1->name();
    const QList<QPointF> replotted = graph.Series1->points();
    graph.close();
    control<QPushButton>(compare, "btnGraphComparison")->click();
    const QString afreshName = graph.Series1->name();
    const QList<QPointF> afresh = graph.Series1->points();
    graph.close();

    EXPECT_EQ(replottedName, QStringLiteral("150gr Hunting Velocity: 3000fps  BC: 0.400"));
    EXPECT_EQ(replottedName, afreshName);
    ASSERT_EQ(replotted.size(), 11);
    EXPECT_EQ(replotted.first().y(), 3000);
    EXPECT_EQ(replotted, afresh);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
}

// A plot stopped by a load it cannot read still names every ticked load as its slot
// reads: no entry names a load its slot held earlier.
TEST_F(CompareFixture, APlotStoppedByALoadNamesEveryTickedLoadAsItsSlotReads) {
    ShotStore& st = store();
    st.sGraphTypeTriple = QStringLiteral("Velocity");
    st.sGraphRangeTriple = QStringLiteral("1000");
    showCompare();
    control<QPushButton>(compare, "btnGraphComparison")->click();
    ASSERT_EQ(graph.Series3->name(), QStringLiteral("175gr Match G7 Velocity: 2600fps  BC: 0.243"));

    // Load B's velocity is cleared and load C is replaced while the graph is open. The replot
    // stops at B with the converter's message for ''.
    slotEdit("txtMuzzleVelocity%1", 1)->clear();
    setSlot(2, "180", "2700", "0.500", "Long Range", "G1");
    control<QAction>(graph, "mnu1000")->trigger();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("'' is not a valid integer value")});
    // B's name shows its empty velocity. C is named from its current slot but has no points,
    // because the plot stopped before computing it.
    EXPECT_EQ(graph.Series2->name(), QStringLiteral("150gr Soft Point Velocity: fps  BC: 0.409"));
    EXPECT_EQ(graph.Series3->name(),
              QStringLiteral("180gr Long Range Velocity: 2700fps  BC: 0.500"));
    EXPECT_EQ(graph.Series3->count(), 0);
    graph.close();
}

// ---- loads picked from My Loads ----

class ComparePick : public CompareFixture {
protected:
    ComparePick() : myLoads(*windowRegistry().frmMyLoads) {
        // Installs a user database holding a load with drag table G8, next to the fixture's own
        // loads, for the My Loads picks.
        installUserDatabaseWithLoad(folder, QStringLiteral("G8 load"), QStringLiteral("200"),
                                    QStringLiteral("0.3"), QStringLiteral("2400"),
                                    QStringLiteral("G8"));
    }

    // Runs `inside` while My Loads runs modally from the comparison's "Your Loads".
    void whilePicking(const std::function<void()>& inside) {
        bool ran = false;
        // A zero-delay timer runs inside the modal loop that the menu action starts. Rejecting the
        // dialog at the end, if it is still open, lets the action return.
        QTimer::singleShot(0, &myLoads, [&] {
            ran = true;
            EXPECT_EQ(QApplication::activeModalWidget(), &myLoads);
            inside();
            if (myLoads.isVisible())
                myLoads.done(QDialog::Rejected);
        });
        control<QAction>(compare, "mnuLoads")->trigger();
        // If ran is false, My Loads never ran modally, so the picks inside never happened.
        EXPECT_TRUE(ran) << "My Loads did not open";
    }
    void selectLoad(const QString& text) {
        auto* list = control<QListWidget>(myLoads, "listShowLoads");
        // The list's entries start with a space, so the text passed in must include it to match
        // exactly.
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
    }

    TfrmMyLoads& myLoads;
};

TEST_F(ComparePick, LoadButtonsFillTheirSlotsAndMyLoadsStaysOpen) {
    showCompare();
    const QString mainCaption = main.windowTitle();
    whilePicking([&] {
        // The pick flag is already clear while My Loads is open, and the pick buttons alone are
        // shown in place of its own editing buttons.
        EXPECT_FALSE(store().bCompareLoadPick); // the mode lasts for this showing
        for (const char* name : {"btnLoadA", "btnLoadB", "btnLoadC", "btnClose"})
            EXPECT_FALSE(control<QPushButton>(myLoads, name)->isHidden()) << name;
        for (const char* name :
             {"btnAddLoad", "btnEditLoad", "btnDeleteLoad", "btnApplyLoad", "btnCloseLoad"})
            EXPECT_TRUE(control<QPushButton>(myLoads, name)->isHidden()) << name;

        // With no row selected, a load button shows one message and fills nothing.
        control<QListWidget>(myLoads, "listShowLoads")->setCurrentRow(-1);
        control<QPushButton>(myLoads, "btnLoadA")->click();
        EXPECT_EQ(fake.messages, QStringList{"You must select a load before applying"});

        selectLoad(QStringLiteral(" G8 load"));
        // Each load button fills its slot and leaves My Loads open. Only btnClose closes it.
        control<QPushButton>(myLoads, "btnLoadB")->click();
        EXPECT_TRUE(myLoads.isVisible());
        selectLoad(QStringLiteral(" 168gr Match Factory Load"));
        control<QPushButton>(myLoads, "btnLoadC")->click();
        EXPECT_TRUE(myLoads.isVisible());
        control<QPushButton>(myLoads, "btnClose")->click();
        EXPECT_FALSE(myLoads.isVisible());
    });
    // Slot B holds the G8 record's description, weight, velocity and BC, and its drag list is at
    // index 5. Slot C holds the factory load with G1, and slot A keeps its own load.
    EXPECT_EQ(slotEdit("lblTarget%1Info", 1)->text(), QStringLiteral("G8 load"));
    EXPECT_EQ(slotEdit("txtBulletWeight%1", 1)->text(), QStringLiteral("200"));
    EXPECT_EQ(slotEdit("txtMuzzleVelocity%1", 1)->text(), QStringLiteral("2400"));
    EXPECT_EQ(slotEdit("txtBallisticCoefficient%1", 1)->text(), QStringLiteral("0.3"));
    EXPECT_EQ(dragList('B')->currentIndex(), 5);
    EXPECT_EQ(slotEdit("lblTarget%1Info", 2)->text(), QStringLiteral("168gr Match Factory Load"));
    EXPECT_EQ(dragList('C')->currentText(), QStringLiteral("G1"));
    EXPECT_EQ(slotEdit("lblTarget%1Info", 0)->text(), QStringLiteral("Match"));
    // Nothing of the main window's load changed, and no calculation ran.
    EXPECT_EQ(main.windowTitle(), mainCaption);
    EXPECT_EQ(figures(), mainFigures);
    // Neither the main window's caption nor its figures changed. The only message is the one from
    // the empty selection.
    EXPECT_EQ(fake.messages.size(), 1);

    // Shown again by the main window: its own mode.
    myLoads.show();
    QApplication::processEvents();
    EXPECT_FALSE(control<QPushButton>(myLoads, "btnApplyLoad")->isHidden());
    EXPECT_TRUE(control<QPushButton>(myLoads, "btnLoadA")->isHidden());
    myLoads.close();
}

TEST_F(ComparePick, TheLibrarySearchOpensInPickModeAndLeavesNoFlagBehind) {
    QDialog& search = *windowRegistry().frmSearchABDB;
    bool ran = false;
    // The library search also runs modally from the comparison; it is rejected straight away and
    // must leave the pick flag clear.
    QTimer::singleShot(0, &search, [&] {
        ran = true;
        EXPECT_EQ(QApplication::activeModalWidget(), &search);
        search.done(QDialog::Rejected);
    });
    control<QAction>(compare, "mnuFindAmmo")->trigger();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(store().bCompareLoadPick);
}

// A library row writes its velocity into the slot only when it has one (ammunition,
// rimfire, shotgun); a muzzle-loader projectile or a bullet leaves the slot's own, the
// chronographed velocity of the load it goes into. A slot that has none then is
// still asked for one by the comparison.
struct LibraryPickCase {
    const char* name;
    int searchType; // the search window's type list
    const char* table;
    const char* makerList;
    const char* cartridgeList;
    const char* cartridge;
    const char* rowVelocity; // SQL
    const char* slotVelocity;
    const char* velocityAfter;
    const char* message; // nullptr: the comparison runs
};

class LibraryPick : public ComparePick, public ::testing::WithParamInterface<LibraryPickCase> {};

TEST_P(LibraryPick, ALibraryRowWritesTheVelocityOnlyWhenItHasOne) {
    const LibraryPickCase& c = GetParam();
    // Builds abdb.sqlite from the schema plus one row in the case's table. rowVelocity is pasted
    // in as SQL, so "NULL" gives a row with no velocity.
    QFile schema(TempDataFolder::sourcePath(QStringLiteral("data/abdb.sql")));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    folder.createDatabase(QStringLiteral("abdb.sqlite"),
                          QString::fromUtf8(schema.readAll()) +
                              QStringLiteral("INSERT INTO %1 VALUES ('Hornady', 'Picked', 250, "
                                             "'%2', 0.197, %3);")
                                  .arg(QLatin1String(c.table), QLatin1String(c.cartridge),
                                       QLatin1String(c.rowVelocity)));
    showCompare();
    ASSERT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    // The slot's own velocity is set before the pick, so the result shows whether the row
    // overwrote it.
    slotEdit("txtMuzzleVelocity%1", 0)->setText(QLatin1String(c.slotVelocity));

    QDialog& search = *windowRegistry().frmSearchABDB;
    bool ran = false;
    QTimer::singleShot(0, &search, [&] {
        ran = true;
        // Selects the search type and picks the maker and the cartridge in that type's lists. The
        // search must then find exactly this one row, which goes to load A.
        control<QComboBox>(search, "cmbSearchType")->setCurrentIndex(c.searchType);
        for (const auto& [name, item] :
             {std::pair{c.makerList, "Hornady"}, std::pair{c.cartridgeList, c.cartridge}}) {
            auto* list = control<QComboBox>(search, name);
            list->setCurrentIndex(list->findText(QLatin1String(item)));
            EXPECT_GE(list->currentIndex(), 0) << name;
        }
        control<QPushButton>(search, "btnFind")->click();
        auto* rows = control<QListWidget>(search, "listAmmoBullets");
        EXPECT_EQ(rows->count(), 1);
        rows->setCurrentRow(0);
        control<QPushButton>(search, "btnLoadA")->click();
        control<QPushButton>(search, "btnClose")->click();
    });
    control<QAction>(compare, "mnuFindAmmo")->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(slotEdit("lblTarget%1Info", 0)->text(), QStringLiteral("Picked"));
    EXPECT_EQ(slotEdit("txtBulletWeight%1", 0)->text(), QStringLiteral("250"));
    EXPECT_EQ(slotEdit("txtBallisticCoefficient%1", 0)->text(), QStringLiteral("0.197"));
    EXPECT_EQ(slotEdit("txtMuzzleVelocity%1", 0)->text(), QLatin1String(c.velocityAfter));

    // The picked load is then compared. A slot still without a velocity gives load A's velocity
    // message, with the focus on its field and nothing computed.
    compareNow();
    if (!c.message) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
        EXPECT_NE(gridRow(1), emptyRow());
        return;
    }
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_EQ(compare.focusWidget()->objectName(), QStringLiteral("txtMuzzleVelocity1"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(gridRow(r), emptyRow()) << r;
}

// Muzzle-loader rows have a NULL velocity: the slot keeps 2650, or stays empty and is then
// refused. The shotgun row has 1600 and writes it over 2650.
INSTANTIATE_TEST_SUITE_P(
    Rows, LibraryPick,
    ::testing::Values(LibraryPickCase{"MuzzleLoaderKeepsTheSlotsVelocity", 3, "muzzload",
                                      "cmbManufacturerMuzzLoad", "cmbCartridgeMuzzleloader",
                                      "50 Cal", "NULL", "2650", "2650", nullptr},
                      LibraryPickCase{"MuzzleLoaderIntoASlotWithoutVelocityIsAskedForOne", 3,
                                      "muzzload", "cmbManufacturerMuzzLoad",
                                      "cmbCartridgeMuzzleloader", "50 Cal", "NULL", "", "",
                                      "Enter valid Muzzle Velocity for LOAD A"},
                      LibraryPickCase{"ShotgunRowWritesItsVelocity", 4, "shotgun",
                                      "cmbManufacturerShotgun", "cmbCartridgeShotgun",
                                      "12 gauge Shotgun", "1600", "2650", "1600", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComparePick, AnEmptyFieldOfAPickLeavesTheSlotsField) {
    // The velocity and BC are left empty in this pick, so the slot keeps the fixture's 2650 and
    // 0.462, while the description, weight and drag table are replaced.
    ComparedLoadPick pick;
    pick.slot = 0;
    pick.description = QStringLiteral("Library bullet");
    pick.bulletWeight = QStringLiteral("180");
    pick.dragTable = QStringLiteral("G7");
    compare.takeLoadPick(pick);
    EXPECT_EQ(slotEdit("lblTarget%1Info", 0)->text(), QStringLiteral("Library bullet"));
    EXPECT_EQ(slotEdit("txtBulletWeight%1", 0)->text(), QStringLiteral("180"));
    EXPECT_EQ(slotEdit("txtMuzzleVelocity%1", 0)->text(), QStringLiteral("2650"));
    EXPECT_EQ(slotEdit("txtBallisticCoefficient%1", 0)->text(), QStringLiteral("0.462"));
    EXPECT_EQ(dragList('A')->currentText(), QStringLiteral("G7"));
    pick.dragTable = QStringLiteral("G3");
    // Slot index 3 would be a fourth slot, so the pick is ignored and slot A keeps G7.
    pick.slot = 3;
    compare.takeLoadPick(pick); // no slot D: nothing happens
    EXPECT_EQ(dragList('A')->currentText(), QStringLiteral("G7"));
}

// A slot shows a record's words as stored, however long they are.
TEST_F(ComparePick, APickOfAnyLengthIsTakenWhole) {
    ComparedLoadPick pick;
    pick.slot = 1;
    // Each field is 40000 characters long; every one must reach its slot unchanged.
    pick.description = QString(40000, QLatin1Char('D'));
    pick.bulletWeight = QString(40000, QLatin1Char('1'));
    pick.ballisticCoefficient = QString(40000, QLatin1Char('4'));
    pick.muzzleVelocity = QString(40000, QLatin1Char('2'));
    compare.takeLoadPick(pick);
    EXPECT_EQ(slotEdit("lblTarget%1Info", 1)->text(), pick.description);
    EXPECT_EQ(slotEdit("txtBulletWeight%1", 1)->text(), pick.bulletWeight);
    EXPECT_EQ(slotEdit("txtBallisticCoefficient%1", 1)->text(), pick.ballisticCoefficient);
    EXPECT_EQ(slotEdit("txtMuzzleVelocity%1", 1)->text(), pick.muzzleVelocity);
}

// ---- the saved state and help ----

TEST_F(CompareFixture, TheUserSettingsRowCarriesTheSlotsAndRanges) {
    const QStringList names = userSettingColumnNames();
    // A settings row of kUserSettingsColumns empty strings, with a few columns filled. Column
    // names number the slots from 1, so bw2 is slot index 1 and mv3 is slot index 2.
    QStringList row(kUserSettingsColumns, QString());
    row[names.indexOf("dragf")] = QStringLiteral("1");
    row[names.indexOf("targetsize")] = QStringLiteral("10");
    row[names.indexOf("gmode")] = QStringLiteral("1");
    row[names.indexOf("bw2")] = QStringLiteral("155");
    row[names.indexOf("mv3")] = QStringLiteral("3000");
    row[names.indexOf("cltargetrange")] = QStringLiteral("600");
    row[names.indexOf("loaddesA")] = QStringLiteral("Restored A");
    UserStateRow state;
    // apply writes the row into the comparison's fields, including its target range and load A's
    // description.
    state.apply(row);
    EXPECT_EQ(slotEdit("txtBulletWeight%1", 1)->text(), QStringLiteral("155"));
    EXPECT_EQ(slotEdit("txtMuzzleVelocity%1", 2)->text(), QStringLiteral("3000"));
    EXPECT_EQ(edit("txtTargetRange")->text(), QStringLiteral("600"));
    EXPECT_EQ(slotEdit("lblTarget%1Info", 0)->text(), QStringLiteral("Restored A"));

    slotEdit("txtBallisticCoefficient%1", 0)->setText(QStringLiteral("0.5"));
    slotEdit("lblTarget%1Info", 2)->setText(QStringLiteral("Match G7"));
    edit("txtZeroRange")->setText(QStringLiteral("250"));
    // collect writes the current fields back into the row. Fields edited since apply are saved
    // with their new values, and bw2 keeps 155.
    const QStringList saved = state.collect(row);
    EXPECT_EQ(saved[names.indexOf("bc1")], QStringLiteral("0.5"));
    EXPECT_EQ(saved[names.indexOf("clzerorange")], QStringLiteral("250"));
    EXPECT_EQ(saved[names.indexOf("bw2")], QStringLiteral("155"));
    EXPECT_EQ(saved[names.indexOf("loaddesC")], QStringLiteral("Match G7"));
}

TEST_F(CompareFixture, HelpOpensItsPage) {
    // The help link opens compare_loads.htm from the data folder, and no other page.
    compare.lblNeedHelpClick();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("compare_loads.htm"))});
}

} // namespace
