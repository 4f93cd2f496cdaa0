// The clicks-to-zero window: its scope and distance on showing, its messages and a
// distance of 0 (ScopeClicksTest: the clicks themselves).
#include "CalculatorToolsFixture.h"
#include "Controls.h"

#include "ClicksToZero.h"
#include "ShotStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Every test starts with a quarter-MOA scope text in the store; the destructor hides the window so
// the next test's show runs the showing code again.
class ClicksToZeroTest : public CalculatorToolsFixture {
protected:
    // The window is taken from the registry after the base fixture has built the window set.
    ClicksToZeroTest() : window(*windowRegistry().frmClicksZero) {
        store().sScopePrecision = QStringLiteral("1/4 MOA (0.26 inches)");
    }
    ~ClicksToZeroTest() override { window.hide(); }

    // Activating and processing events lets the showing handlers run and gives the window focus,
    // which the focus checks below depend on.
    void open() {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    // Types both offsets as text and clicks Calculate, so parsing and refusals happen exactly as
    // they do on screen.
    void getClicks(const QString& elevation, const QString& windage) {
        edit(window, "nmbElevation").setText(elevation);
        edit(window, "nmbWindage").setText(windage);
        button(window, "btnCalcClicks").click();
    }

    QSpinBox& distance() { return *control<QSpinBox>(window, "txtDistTarget"); }
    // Joins the two result labels with '|', so a result of "|" means both labels were cleared.
    QString results() {
        return label(window, "lblElevationClicks").text() + u'|' +
               label(window, "lblWindageClicks").text();
    }

    TfrmClicksZero& window;
};

TEST_F(ClicksToZeroTest, ShowingTakesTheScopeAndTheMainWindowsTargetRange) {
    // The click value is cleared first, so the 0.26 checked afterwards can only come from the
    // scope text being read when the window is shown.
    store().vClickValue = I(0);
    setMain("txtTargetRange", QStringLiteral("200"));
    open();
    EXPECT_EQ(store().vClickValue.num(), Number::f4Literal(0.26));
    EXPECT_EQ(label(window, "lblShowScopePrecision").text(),
              QStringLiteral("Scope Precision: 1/4 MOA (0.26 inches)"));
    EXPECT_EQ(label(window, "lblDistTargetYM").text(),
              QStringLiteral("Distance To Target (Yards):"));
    EXPECT_EQ(distance().value(), 200);

    // At 200 yards one click is 0.52 in: 2.3 / 0.52 is about 4.42, giving 4, and 1.5 / 0.52 is
    // about 2.88, giving 3.
    getClicks(QStringLiteral("2.3"), QStringLiteral("1.5"));
    EXPECT_EQ(results(), QStringLiteral("Elevation: 4|Windage: 3"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
}

TEST_F(ClicksToZeroTest, AScopeTextTheTableDoesNotKnowKeepsTheClickValue) {
    store().sScopePrecision = QStringLiteral("1/3 MOA");
    store().vClickValue = Number::f4Literal(0.5);
    // Unknown scope text leaves the click value at 0.5; at 100 yards 1.75 / 0.5 = 3.5 is expected
    // as 4 and -1.25 / 0.5 = -2.5 as -2.
    open();
    EXPECT_EQ(store().vClickValue.num(), Number::f4Literal(0.5));
    getClicks(QStringLiteral("1.75"), QStringLiteral("-1.25"));
    EXPECT_EQ(results(), QStringLiteral("Elevation: 4|Windage: -2"));
}

// The range of 2000 is shown even though the box maximum is 1500; after hiding and reopening with
// 100, the maximum is expected back at 1500.
TEST_F(ClicksToZeroTest, ATargetRangeBeyondTheBoxLimitIsShownAsItIs) {
    setMain("txtTargetRange", QStringLiteral("2000"));
    open();
    EXPECT_EQ(distance().value(), 2000);
    window.hide();
    setMain("txtTargetRange", QStringLiteral("100"));
    open();
    EXPECT_EQ(distance().maximum(), 1500);
}

TEST_F(ClicksToZeroTest, InMetresTheBaseIs917OfAHundred) {
    // The unit name switches both the label and the base distance; 1.0 in at the default distance
    // is expected to give 3 clicks.
    store().sRangeUnitName = QStringLiteral("Metres");
    store().sScopePrecision = QStringLiteral("0.1 MRAD (0.36 inches)");
    open();
    EXPECT_EQ(label(window, "lblDistTargetYM").text(),
              QStringLiteral("Distance To Target (Metres):"));
    getClicks(QStringLiteral("1.0"), QStringLiteral("0"));
    EXPECT_EQ(results(), QStringLiteral("Elevation: 3|Windage: 0"));
}

// One refused entry: the two offset texts, the distance set in the box, and the single message
// expected.
struct RefusedCase {
    const char* name;
    const char* elevation;
    const char* windage;
    int distance;
    const char* message;
};

class Refused : public ClicksToZeroTest, public ::testing::WithParamInterface<RefusedCase> {};

// The clicks on screen belong to the last entries: a refused one withdraws them.
TEST_P(Refused, ShowsItsMessageAndWithdrawsTheResults) {
    const RefusedCase& c = GetParam();
    open();
    // A good result is produced first at 100 yards (2.3 / 0.26 ≈ 8.85 gives 9, 1.5 / 0.26 ≈ 5.77
    // gives 6), and the assertion stops the case if that baseline fails.
    getClicks(QStringLiteral("2.3"), QStringLiteral("1.5"));
    ASSERT_EQ(results(), QStringLiteral("Elevation: 9|Windage: 6"));
    // The distance is set before the second Calculate, so a zero distance is refused on that
    // click.
    distance().setValue(c.distance);
    getClicks(QLatin1String(c.elevation), QLatin1String(c.windage));
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_EQ(results(), QStringLiteral("|"));
}

// "2,3" is refused because the fixture's C locale accepts only a point as the decimal separator.
INSTANTIATE_TEST_SUITE_P(
    ClicksToZero, Refused,
    ::testing::Values(
        RefusedCase{"NoElevation", "", "1.5", 100, "Enter Elevation amount in inches"},
        RefusedCase{"NoWindage", "2.3", "", 100, "Enter Windage amount in inches"},
        RefusedCase{"DistanceZero", "2.3", "1.5", 0, "Enter Distance To Target greater than 0"},
        RefusedCase{"NoNumber", "2,3", "1.5", 100, "'2,3' is not a valid floating point value"},
        RefusedCase{"NoNumberAtAll", "2.3", "abc", 100,
                    "'abc' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each offset is checked against its range before any arithmetic, so that no offset
// makes more clicks than a whole number holds.
struct OffsetCase {
    const char* name;
    const char* elevation;
    const char* windage;
    int distance;
    // An empty message means the entries are accepted; in that case focus is not checked and
    // results holds the expected labels.
    const char* message; // "" when accepted
    // Object name of the line edit that must hold focus after the refusal.
    const char* focus;
    const char* results; // when accepted
};

// The accepted range is -1000 to 1000 inches inclusive for each offset, so 1000.0001 is already
// outside it.
constexpr const char* kElevationRange = "Enter Elevation amount between -1000 and 1000 inches";
constexpr const char* kWindageRange = "Enter Windage amount between -1000 and 1000 inches";

class OffsetRange : public ClicksToZeroTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(OffsetRange, IsCheckedBeforeTheClicks) {
    const OffsetCase& c = GetParam();
    open();
    distance().setValue(c.distance);
    getClicks(QLatin1String(c.elevation), QLatin1String(c.windage));
    // Accepted cases stop here, so the focus and cleared-label checks apply only to refusals.
    if (!*c.message) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
        EXPECT_EQ(results(), QLatin1String(c.results));
        return;
    }
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_TRUE(edit(window, c.focus).hasFocus());
    EXPECT_EQ(results(), QStringLiteral("|"));
}

// At distance 5 one click is 0.26 × 5 / 100 = 0.013 in, so 1000 in gives 76923.08, shown as 76923;
// both offsets out of range names elevation, so elevation is checked first.
INSTANTIATE_TEST_SUITE_P(
    ClicksToZero, OffsetRange,
    ::testing::Values(
        OffsetCase{"Highest", "1000", "-1000", 5, "", "", "Elevation: 76923|Windage: -76923"},
        OffsetCase{"ElevationAbove", "1000.0001", "0", 5, kElevationRange, "nmbElevation", ""},
        OffsetCase{"ElevationBelow", "-1000.0001", "0", 5, kElevationRange, "nmbElevation", ""},
        OffsetCase{"WindageAbove", "0", "1000.0001", 5, kWindageRange, "nmbWindage", ""},
        OffsetCase{"WindageBelow", "0", "-1000.0001", 5, kWindageRange, "nmbWindage", ""},
        OffsetCase{"ElevationHuge", "1e10", "0", 100, kElevationRange, "nmbElevation", ""},
        OffsetCase{"ElevationHugest", "1e300", "0", 100, kElevationRange, "nmbElevation", ""},
        OffsetCase{"ElevationHugeNegative", "-1e300", "0", 100, kElevationRange, "nmbElevation",
                   ""},
        OffsetCase{"WindageHuge", "0", "1e10", 100, kWindageRange, "nmbWindage", ""},
        OffsetCase{"WindageHugest", "0", "1e300", 100, kWindageRange, "nmbWindage", ""},
        OffsetCase{"WindageHugeNegative", "0", "-1e300", 100, kWindageRange, "nmbWindage", ""},
        OffsetCase{"ElevationHugeAtFive", "99999999999", "0", 5, kElevationRange, "nmbElevation",
                   ""},
        OffsetCase{"BothOutsideNamesElevation", "1e10", "1e10", 100, kElevationRange,
                   "nmbElevation", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// After a refusal for zero distance, focus is expected on the distance box itself rather than on
// either offset edit.
TEST_F(ClicksToZeroTest, ADistanceOf0PutsTheFocusOnTheDistance) {
    open();
    distance().setValue(0);
    getClicks(QStringLiteral("2.3"), QStringLiteral("1.5"));
    EXPECT_TRUE(distance().hasFocus());
}

TEST_F(ClicksToZeroTest, TheHelpLinkOpensItsPage) {
    // The handler is called directly; the page is expected at clickszero.htm inside the temporary
    // data folder.
    window.lblNeedHelpClick();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("clickszero.htm"))});
}

} // namespace
