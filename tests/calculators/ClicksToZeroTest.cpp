// Clicks to zero: the clicks for an offset, distance and scope, and the window with its
// scope and distance on showing, its messages and a distance of 0.
#include "CalculatorToolsFixture.h"
#include "Controls.h"

#include "ClicksToZero.h"
#include "ScopeClicks.h"
#include "ShotStore.h"
#include "SightCorrections.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

struct ClicksCase {
    const char* name;
    const char* unit;
    int distance;
    double offset;
    const char* scope;
    int clicks;
};

class Clicks : public ::testing::TestWithParam<ClicksCase> {};

TEST_P(Clicks, AreTheOffsetInClicksAtTheDistanceToTheNearestWholeClick) {
    const ClicksCase& c = GetParam();
    const auto clickValue = scopeClickValue(QLatin1String(c.scope));
    ASSERT_TRUE(clickValue);
    EXPECT_EQ(clicksToZero(clickBaseDistance(QLatin1String(c.unit)), c.distance, D(c.offset),
                           *clickValue),
              c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    ScopeClicks, Clicks,
    ::testing::Values(
        // 8.846... and 5.769...
        ClicksCase{"Elevation100Yards", "Yards", 100, 2.3, "1/4 MOA (0.26 inches)", 9},
        ClicksCase{"Windage100Yards", "Yards", 100, 1.5, "1/4 MOA (0.26 inches)", 6},
        // 4.423... and 2.884...
        ClicksCase{"Elevation200Yards", "Yards", 200, 2.3, "1/4 MOA (0.26 inches)", 4},
        ClicksCase{"Windage200Yards", "Yards", 200, 1.5, "1/4 MOA (0.26 inches)", 3},
        // 0.917 x 2.777... = 2.547...
        ClicksCase{"Metres", "Metres", 100, 1.0, "0.1 MRAD (0.36 inches)", 3},
        // Exactly halfway: to the even click.
        ClicksCase{"HalfDown", "Yards", 100, 1.25, "1/2 SMOA (0.5 inches)", 2},
        ClicksCase{"HalfUp", "Yards", 100, 1.75, "1/2 SMOA (0.5 inches)", 4},
        ClicksCase{"Negative", "Yards", 100, -2.3, "1/4 MOA (0.26 inches)", -9},
        // 1.00004 is taken as 1.0000 before the division: 2.0 clicks, not a hair more.
        ClicksCase{"OffsetToFourPlaces", "Yards", 100, 1.00004, "1/2 SMOA (0.5 inches)", 2}),
    [](const auto& info) { return std::string(info.param.name); });

class ClicksToZeroTest : public CalculatorToolsFixture {
protected:
    ClicksToZeroTest() : window(*windowRegistry().frmClicksZero) {
        store().sScopePrecision = QStringLiteral("1/4 MOA (0.26 inches)");
    }
    ~ClicksToZeroTest() override { window.hide(); }

    void open() {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    void getClicks(const QString& elevation, const QString& windage) {
        edit(window, "nmbElevation").setText(elevation);
        edit(window, "nmbWindage").setText(windage);
        button(window, "btnCalcClicks").click();
    }

    QSpinBox& distance() { return *control<QSpinBox>(window, "txtDistTarget"); }
    QString results() {
        return label(window, "lblElevationClicks").text() + u'|' +
               label(window, "lblWindageClicks").text();
    }

    TfrmClicksZero& window;
};

TEST_F(ClicksToZeroTest, ShowingTakesTheScopeAndTheMainWindowsTargetRange) {
    store().vClickValue = I(0);
    setMain("txtTargetRange", QStringLiteral("200"));
    open();
    EXPECT_EQ(store().vClickValue.num(), Number::f4Literal(0.26));
    EXPECT_EQ(label(window, "lblShowScopePrecision").text(),
              QStringLiteral("Scope Precision: 1/4 MOA (0.26 inches)"));
    EXPECT_EQ(label(window, "lblDistTargetYM").text(),
              QStringLiteral("Distance To Target (Yards):"));
    EXPECT_EQ(distance().value(), 200);

    getClicks(QStringLiteral("2.3"), QStringLiteral("1.5"));
    EXPECT_EQ(results(), QStringLiteral("Elevation: 4|Windage: 3"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
}

TEST_F(ClicksToZeroTest, AScopeTextTheTableDoesNotKnowKeepsTheClickValue) {
    store().sScopePrecision = QStringLiteral("1/3 MOA");
    store().vClickValue = Number::f4Literal(0.5);
    open();
    EXPECT_EQ(store().vClickValue.num(), Number::f4Literal(0.5));
    getClicks(QStringLiteral("1.75"), QStringLiteral("-1.25"));
    EXPECT_EQ(results(), QStringLiteral("Elevation: 4|Windage: -2"));
}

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
    store().sRangeUnitName = QStringLiteral("Metres");
    store().sScopePrecision = QStringLiteral("0.1 MRAD (0.36 inches)");
    open();
    EXPECT_EQ(label(window, "lblDistTargetYM").text(),
              QStringLiteral("Distance To Target (Metres):"));
    getClicks(QStringLiteral("1.0"), QStringLiteral("0"));
    EXPECT_EQ(results(), QStringLiteral("Elevation: 3|Windage: 0"));
}

struct RefusedCase {
    const char* name;
    const char* elevation;
    const char* windage;
    int distance;
    const char* message;
};

class Refused : public ClicksToZeroTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Refused, ShowsItsMessageAndKeepsTheResults) {
    const RefusedCase& c = GetParam();
    open();
    getClicks(QStringLiteral("2.3"), QStringLiteral("1.5"));
    const QString before = results();
    distance().setValue(c.distance);
    getClicks(QLatin1String(c.elevation), QLatin1String(c.windage));
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_EQ(results(), before);
}

INSTANTIATE_TEST_SUITE_P(
    ClicksToZero, Refused,
    ::testing::Values(
        RefusedCase{"NoElevation", "", "1.5", 100, "Enter Elevation amount in inches"},
        RefusedCase{"NoWindage", "2.3", "", 100, "Enter Windage amount in inches"},
        RefusedCase{"DistanceZero", "2.3", "1.5", 0, "Enter Distance To Target greater than 0"},
        RefusedCase{"NoNumber", "2,3", "1.5", 100, "'2,3' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClicksToZeroTest, ADistanceOf0PutsTheFocusOnTheDistance) {
    open();
    distance().setValue(0);
    getClicks(QStringLiteral("2.3"), QStringLiteral("1.5"));
    EXPECT_TRUE(distance().hasFocus());
}

TEST_F(ClicksToZeroTest, TheHelpLinkOpensItsPage) {
    window.lblNeedHelpClick();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("clickszero.htm"))});
}

} // namespace
