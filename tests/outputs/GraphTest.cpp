// The trajectory graph: its points and formats without the window, then the window's
// modes, saved choices, main load read at each plot, files and printing.
#include "OutputsFixture.h"

#include "Ballistics.h"
#include "ChartValueMarks.h"
#include "GraphSeries.h"
#include "GraphTrajectory.h"
#include "MainWindow.h"
#include "ModalScript.h"
#include "QtUi.h"
#include "ShotStore.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "Controls.h"
#include <QChartView>
#include <QLabel>
#include <QMenu>

#include <algorithm>
#include <limits>

namespace {

// Counts engine calls across one plot. It sits at file scope and every test in this file shares
// it, so each test sets it to 0 right before the plot it measures; without that reset a count
// would include earlier plots.
int engineCalls = 0;

// Engine callback handed to plotGraphPoints: it bumps the counter and then runs the real
// CalculateBallistics, so the plotted values stay those of a real calculation while the number of
// calls becomes visible.
void countingEngine() {
    ++engineCalls;
    CalculateBallistics();
}

// Fixture for the window-free point and format functions. Its members fake and folder are built
// before the constructor body runs, so placeStoreLoad() fills the store after both exist; the
// muzzle values these tests expect, such as 2650 fps, come from that placed load.
class GraphPointsTest : public ::testing::Test {
protected:
    GraphPointsTest() { placeStoreLoad(); }
    FakeUi fake;
    TempDataFolder folder;
};

// Each row pairs a range label with its step and point count; point k lies at k × step, so the
// last point is (points − 1) × step: "750" gives 16 points from 0 to 15 × 50 = 750, and "1250"
// gives 26 points 50 apart.
TEST_F(GraphPointsTest, EachRangeGivesItsPointsOneEngineCallEach) {
    const struct {
        const char* text;
        int step;
        int points;
    } cases[] = {{"50", 10, 6},     {"100", 10, 11},   {"250", 25, 11},  {"500", 50, 11},
                 {"750", 50, 16},   {"1000", 100, 11}, {"1250", 50, 26}, {"1500", 100, 16},
                 {"2000", 100, 21}, {"2500", 100, 26}};
    // The table is read by index against graphRanges(), so it must list the ranges in the same
    // order and number; this check enforces the count before any indexing.
    ASSERT_EQ(graphRanges().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const GraphRangeItem& range = graphRanges()[i];
        EXPECT_EQ(QLatin1String(range.text), QLatin1String(cases[i].text));
        EXPECT_EQ(QLatin1String(range.component), QStringLiteral("mnu") + cases[i].text);
        // Pointer equality: the lookup by text hands back the very entry of the range table, not
        // an equal copy.
        EXPECT_EQ(findGraphRange(QLatin1String(cases[i].text)), &range);
        EXPECT_EQ(range.step, cases[i].step);
        EXPECT_EQ(range.points, cases[i].points);

        engineCalls = 0;
        const GraphRun run =
            plotGraphPoints(QStringLiteral("Path"), range.step, range.points, &countingEngine);
        // One engine call per plotted point, no more and no fewer: with "2500" that is 26 calls.
        EXPECT_EQ(engineCalls, cases[i].points);
        ASSERT_EQ(run.points.size(), cases[i].points);
        for (int k = 0; k < run.points.size(); ++k)
            EXPECT_EQ(run.points[k].x(), k * cases[i].step);
        // After the plot the store's target range is points × step, one step past the last x: for
        // "750" it holds 16 × 50 = 800 while the last point sits at 750.
        EXPECT_EQ(store().iTargetRange, cases[i].points * cases[i].step);
    }
}

// At x = 0 drop and wind are zero, velocity is the placed load's muzzle velocity and the path
// starts at -1.5; only the wind check at the third point shows that the curve leaves zero further
// out.
TEST_F(GraphPointsTest, TheFirstPointIsTheMuzzle) {
    EXPECT_EQ(plotGraphPoints(QStringLiteral("Drop"), 100, 3).points[0], QPointF(0, 0));
    EXPECT_EQ(plotGraphPoints(QStringLiteral("Wind"), 100, 3).points[0], QPointF(0, 0));
    EXPECT_GT(plotGraphPoints(QStringLiteral("Wind"), 100, 3).points[2].y(), 0);
    EXPECT_EQ(plotGraphPoints(QStringLiteral("Velocity"), 100, 3).points[0], QPointF(0, 2650));
    EXPECT_EQ(plotGraphPoints(QStringLiteral("Path"), 100, 3).points[0], QPointF(0, -1.5));

    // The store is changed directly because plotGraphPoints takes the load from the store; no
    // window takes part in this fixture.
    store().iMuzzleVelocity = 3000;
    store().iBulletWeight = 250;
    const GraphRun energy = plotGraphPoints(QStringLiteral("Energy"), 100, 3);
    EXPECT_NEAR(energy.points[0].y(), 4995.56, 0.01); // 3000^2 x 250 / 450400
    // Energy falls with range, so the point at 200 yards lies below the one at 100.
    EXPECT_LT(energy.points[2].y(), energy.points[1].y());
}

// An unknown type ("" or "Speed") and a point count of zero or below both give an empty run, and
// the engine count staying 0 shows the check comes before the first calculation.
TEST_F(GraphPointsTest, NoPointsForAnUnknownTypeOrNoRange) {
    for (const auto& [type, points] :
         {std::pair{"", 26}, std::pair{"Speed", 26}, std::pair{"Path", 0}, std::pair{"Path", -3}}) {
        engineCalls = 0;
        const GraphRun run = plotGraphPoints(QLatin1String(type), 100, points, &countingEngine);
        EXPECT_TRUE(run.points.isEmpty()) << type << points;
        EXPECT_EQ(engineCalls, 0);
    }
}

// A slow, high-drag load zeroed at 25 yards: with step 100 the muzzle and the next seven ranges
// are reached, so the run keeps 8 points (0 to 700) and stops at 800.
TEST_F(GraphPointsTest, APointOutOfReachEndsThePoints) {
    store().iMuzzleVelocity = 600;
    store().vBallisticCoefficient = D(0.05);
    store().iZeroRange = 25;
    const GraphRun run = plotGraphPoints(QStringLiteral("Velocity"), 100, 11);
    EXPECT_EQ(run.points.size(), 8);
    // The message names the first unreached range (800) and the last plotted one (700), with \r\r
    // between the two sentences.
    EXPECT_EQ(run.failure, QStringLiteral("Out of range: the bullet cannot reach 800 Yards with "
                                          "this load.\r\rThe graph ends at 700 Yards."));
}

// The format depends on the range's step and point count as well as on the type: Path reads "#.#0"
// at 50 yards but "#" from 500 on, while Time gains a digit at 50 ("#.##0") and keeps "#.#0" out
// to 2500.
TEST_F(GraphPointsTest, ValueFormatsFollowTheRangeAndType) {
    const struct {
        const char* range;
        const char* type;
        const char* format;
    } cases[] = {
        {"50", "Path", "#.#0"},  {"50", "Time", "#.##0"},  {"50", "Energy", "#"},
        {"100", "Drop", "#.#0"}, {"100", "Time", "#.#0"},  {"250", "Wind", "#.0"},
        {"250", "Time", "#.#0"}, {"250", "Velocity", "#"}, {"500", "Path", "#"},
        {"1250", "Drop", "#"},   {"2000", "Path", "#"},    {"2500", "Time", "#.#0"},
        {"2500", "Energy", "#"},
    };
    for (const auto& c : cases) {
        const GraphRangeItem* range = findGraphRange(QLatin1String(c.range));
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(graphValueFormat(range->step, range->points, QLatin1String(c.type)),
                  std::optional(QString::fromLatin1(c.format)))
            << c.range << " " << c.type;
    }
    // No cell: the axis keeps its format.
    EXPECT_EQ(graphValueFormat(0, 0, QStringLiteral("Path")), std::nullopt);
    // A valid step and count do not help an unknown type: the result is still no format.
    EXPECT_EQ(graphValueFormat(100, 26, QStringLiteral("Speed")), std::nullopt);

    // Each type's base format, read from the type table itself; compared with the cases above, a
    // range can keep it (Wind at 250 gives "#.0") or replace it (Path at 500 gives "#").
    const std::pair<const char*, const char*> bases[] = {{"Path", "#.0"},  {"Velocity", "#"},
                                                         {"Energy", "#"},  {"Drop", "#.0"},
                                                         {"Time", "#.#0"}, {"Wind", "#.0"}};
    for (const auto& [type, base] : bases)
        EXPECT_EQ(QLatin1String(findGraphType(QLatin1String(type))->baseFormat),
                  QLatin1String(base));
    // The Wind type's axis title names deflection, and the window shows the same title after Wind
    // is chosen.
    EXPECT_EQ(QLatin1String(findGraphType(QStringLiteral("Wind"))->axisTitle),
              QLatin1String("Deflection (Inches)"));
}

// One row per range, from 0 to the last range with an interval that divides it evenly: 750 splits
// into three intervals of 250, 2500 into five of 500. The size check keeps the table in step with
// graphRanges().
TEST(GraphAxes, TheRangeAxisEndsAtTheLastRangeWithTicksThatDivideIt) {
    const std::pair<double, double> cases[] = {{50, 10},    {100, 20},   {250, 50},   {500, 100},
                                               {750, 250},  {1000, 200}, {1250, 250}, {1500, 250},
                                               {2000, 250}, {2500, 500}};
    ASSERT_EQ(std::size(cases), graphRanges().size());
    for (const auto& [last, interval] : cases) {
        const AxisScale scale = rangeAxisScale(0, last);
        EXPECT_EQ(scale.min, 0) << last;
        EXPECT_EQ(scale.max, last);
        EXPECT_EQ(scale.interval, interval) << last;
    }
}

// One parameter of ValueAxis: the data's lowest and highest value, the value format, and the
// expected scale, written as min, max, interval in the instances below.
struct ValueScaleCase {
    const char* name;
    double low;
    double high;
    const char* format;
    AxisScale expected;
};

// googletest prints a parameter with this when a case fails; only the name is printed, the same
// name the instances use as the test-name suffix.
void PrintTo(const ValueScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class ValueAxis : public ::testing::TestWithParam<ValueScaleCase> {};

// Each end lies on the first tick at or beyond the data, the ticks a nice interval
// apart that the value format can tell apart, at most eight intervals in all.
TEST_P(ValueAxis, HoldsTheDataWithLessThanOneIntervalToSpareAtEachEnd) {
    const ValueScaleCase& c = GetParam();
    const AxisScale scale = valueAxisScale(c.low, c.high, QLatin1String(c.format));
    EXPECT_DOUBLE_EQ(scale.min, c.expected.min);
    EXPECT_DOUBLE_EQ(scale.max, c.expected.max);
    EXPECT_DOUBLE_EQ(scale.interval, c.expected.interval);
    // The ticks are built from the computed scale, so a wrong scale also shows up in the labels
    // checked below.
    const QList<std::pair<double, QString>> ticks = axisTicks(scale, QLatin1String(c.format));
    QStringList labels;
    for (const auto& tick : ticks)
        labels << tick.second;
    // removeDuplicates returns how many labels it dropped; 0 means no two ticks read the same
    // under the format.
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(u'|').toStdString();
    // Nine ticks are eight intervals, the most the scale may use.
    EXPECT_LE(ticks.size(), 9);
}

// Velocity 694..2650 ends on 500 and 3000, 500 apart in five intervals; PathAt50 -1.5..-0.31 ends
// on -1.6 and -0.2 in seven steps of 0.2; CalmWind has no spread at all and gets one interval of 1
// on each side of 0; OnATick 0..100 ends exactly on the data.
INSTANTIATE_TEST_SUITE_P(
    Graph, ValueAxis,
    ::testing::Values(ValueScaleCase{"Velocity", 694, 2650, "#", {500, 3000, 500}},
                      ValueScaleCase{"Energy", 180, 2620, "#", {0, 3000, 500}},
                      ValueScaleCase{"PathAt1000", -330.2, 4.9, "#", {-350, 50, 50}},
                      ValueScaleCase{"PathAt50", -1.5, -0.31, "#.#0", {-1.6, -0.2, 0.2}},
                      ValueScaleCase{"TimeAt50", 0, 0.0577, "#.##0", {0, 0.06, 0.01}},
                      ValueScaleCase{"TimeAt2500", 0, 5.43, "#.#0", {0, 6, 1}},
                      // "#" cannot show 2.5: the interval is whole.
                      ValueScaleCase{"SmallDriftWholeFormat", 0, 9.6, "#", {0, 10, 2}},
                      ValueScaleCase{"CalmWind", 0, 0, "#", {-1, 1, 1}},
                      ValueScaleCase{"OnATick", 0, 100, "#", {0, 100, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// The default locale is set to US English, which groups thousands, so a plain "1000" shows the
// labels are not grouped; it is set back to C at the end because the default locale is
// process-wide and would reach later tests.
TEST(GraphAxes, TickLabelsFollowTheValueFormat) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList labels;
    for (const auto& tick : axisTicks({-1, 3000, 1000}, QStringLiteral("#")))
        labels << tick.second;
    // Four labels for the scale from -1 to 3000 by 1000: the first is empty, the rest read 1000,
    // 2000 and 3000.
    EXPECT_EQ(labels, (QStringList{"", "1000", "2000", "3000"}));
    labels.clear();
    for (const auto& tick : axisTicks({0, 0.75, 0.25}, QStringLiteral("#.#0")))
        labels << tick.second;
    // Under "#.#0" the ticks from 0 to 0.75 have two decimals and no leading zero, 0 itself
    // reading ".00".
    EXPECT_EQ(labels, (QStringList{".00", ".25", ".50", ".75"}));
    QLocale::setDefault(QLocale::c());
}

// Fixture for the trajectory window. It saves Path at 1000 yards as the single-load choices and
// puts a description into the main window's lblLoadDes label, which the single-load chart shows as
// its title.
class GraphWindowTest : public OutputsFixture {
protected:
    GraphWindowTest() {
        ShotStore& st = store();
        st.sGraphTypeSingle = QStringLiteral("Path");
        st.sGraphRangeSingle = QStringLiteral("1000");
        control<QLabel>(main, "lblLoadDes")->setText(QStringLiteral("168gr Match Factory Load"));
    }

    // Finds a menu action of the graph window by object name; a missing one is recorded as a
    // failure at once, naming the action.
    QAction* action(const char* name) const {
        auto* a = graph.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // Names of the checked type and range actions, types first and then ranges, each in table
    // order; with one type and one range checked the list has two entries in that order, as the
    // tests compare it.
    QStringList checkedItems() const {
        QStringList names;
        for (const GraphTypeItem& t : graphTypes())
            if (action(t.component)->isChecked())
                names << QLatin1String(t.component);
        for (const GraphRangeItem& r : graphRanges())
            if (action(r.component)->isChecked())
                names << QLatin1String(r.component);
        return names;
    }

    // A comparison with three loads for modes 2 and 3.
    void installComparison() {
        // Each row is read as weight, velocity, BC, name and drag model: the naming check further
        // down turns the first row into "168gr Match Velocity: 2650fps  BC: 0.462".
        graph.setComparedLoadsSource([] {
            return TfrmGraphTrajectory::ComparedLoads{
                {{{"168", "2650", "0.462", "Match", "G1"},
                  {"150", "2820", "0.409", "Soft Point", "G1"},
                  {"175", "2600", "0.505", "Match 175", "G7"}}},
                QStringLiteral("200")};
        });
        // Stored drag codes of the three slots; C holds 7 while its row says G7, and the slot test
        // further down changes these codes to see which one the plot uses.
        store().iCompareDragA = 1;
        store().iCompareDragB = 1;
        store().iCompareDragC = 7;
    }
};

// Opening for a single load puts the window in graph mode 1 and plots the saved type and range:
// Velocity over 1000 yards is 11 points from the load's 2650 fps, with only the first series
// filled.
TEST_F(GraphWindowTest, TheMainWindowsOpenerPlotsTheSavedTypeAndRange) {
    store().sGraphTypeSingle = QStringLiteral("Velocity");
    graph.openForSingleLoad();
    EXPECT_TRUE(store().bGraphMode);
    EXPECT_EQ(store().iGraphMode, 1);
    EXPECT_EQ(checkedItems(), (QStringList{"mnuVelocity", "mnu1000"}));
    EXPECT_EQ(graph.Series1->count(), 11);
    EXPECT_EQ(graph.Series1->at(0), QPointF(0, 2650));
    EXPECT_EQ(graph.Series2->count(), 0);
    EXPECT_EQ(graph.leftAxis()->titleText(), QStringLiteral("Velocity (FPS)"));
    EXPECT_EQ(graph.bottomAxis()->titleText(), QStringLiteral("Range (Yards)"));
    EXPECT_EQ(graph.leftAxisValueFormat, QStringLiteral("#"));
    // In single mode the chart's title is the main window's load description, set by the fixture,
    // and no legend is shown.
    EXPECT_EQ(graph.chart()->title(), QStringLiteral("168gr Match Factory Load"));
    EXPECT_FALSE(graph.chart()->legend()->isVisible());
    EXPECT_TRUE(control<QMenu>(graph, "mnuDataPoints")->menuAction()->isVisible());
    EXPECT_TRUE(graph.Series1Marks->isVisible());
    EXPECT_TRUE(control<QAction>(graph, "mnuYes")->isChecked());
    EXPECT_GE(graph.leftAxis()->max(), 2650);
    EXPECT_LE(graph.leftAxis()->min(), graph.Series1->at(10).y());
    // No message was shown and the busy depth is back at 0, so every busy state entered during the
    // plot was left again.
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(fake.busyDepth, 0);
}

struct ChartCase {
    const char* name;
    const char* range;
    const char* type;
};

void PrintTo(const ChartCase& c, std::ostream* out) {
    *out << c.name;
}

// Parameterised window test; the US locale set in its constructor is what would put a comma into
// 1,000 if any label used grouping.
class GraphChart : public GraphWindowTest, public ::testing::WithParamInterface<ChartCase> {
protected:
    // A locale that groups thousands, as many users have.
    GraphChart() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The ticks of an axis: the values its labels stand at.
    static QList<double> ticks(QCategoryAxis& axis) {
        QList<double> values;
        for (const QString& label : axis.categoriesLabels())
            values << axis.endValue(label);
        return values;
    }
};

// The graph reads like a chart: the range axis ends at the last range, the value axis
// at a tick at most one interval beyond the data at each end (a flat curve gets one
// interval on each side); no label groups its digits.
TEST_P(GraphChart, AxesHoldTheDataWithLessThanOneIntervalToSpare) {
    const ChartCase& c = GetParam();
    store().sGraphTypeSingle = QLatin1String(c.type);
    store().sGraphRangeSingle = QLatin1String(c.range);
    graph.openForSingleLoad();
    const QList<QPointF> points = graph.Series1->points();
    // One point per step of the range, e.g. 26 for "2500".
    ASSERT_EQ(points.size(), findGraphRange(QLatin1String(c.range))->points);
    // low and high are taken over every point, not just the two ends of the curve.
    double low = points[0].y(), high = points[0].y();
    for (const QPointF& p : points) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }

    QCategoryAxis& x = *graph.bottomAxis();
    EXPECT_EQ(x.min(), 0);
    EXPECT_EQ(x.max(), points.last().x());
    EXPECT_EQ(ticks(x).first(), 0);

    QCategoryAxis& y = *graph.leftAxis();
    const QList<double> yTicks = ticks(y);
    ASSERT_GE(yTicks.size(), 2);
    // The interval is read from the first two ticks, which holds for ticks made from a single
    // interval.
    const double interval = yTicks[1] - yTicks[0];
    EXPECT_LE(y.min(), low);
    // The axis may start below the data by at most one interval, and by the matching check below
    // end above it by at most one.
    EXPECT_LE(low - y.min(), interval);
    EXPECT_GE(y.max(), high);
    EXPECT_LE(y.max() - high, interval);
    EXPECT_LE(yTicks.size(), 9);

    // With the US default locale this is ",", so no axis label and no point mark may contain a
    // comma.
    const QString groupSeparator = QLocale().groupSeparator();
    for (QCategoryAxis* axis : {&x, &y})
        for (const QString& label : axis->categoriesLabels())
            EXPECT_FALSE(label.contains(groupSeparator)) << label.toStdString();
    for (const QPointF& p : points)
        EXPECT_FALSE(ChartValueMarks::markText(p.y()).contains(groupSeparator));
    EXPECT_TRUE(graph.Series1Marks->isVisible());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(u'|').toStdString();
}

// Instances span the shortest (50) and the longest (2500) range and all six types.
INSTANTIATE_TEST_SUITE_P(Ranges, GraphChart,
                         ::testing::Values(ChartCase{"Path50", "50", "Path"},
                                           ChartCase{"Time50", "50", "Time"},
                                           ChartCase{"Velocity1000", "1000", "Velocity"},
                                           ChartCase{"Drop1000", "1000", "Drop"},
                                           ChartCase{"CalmWind1000", "1000", "Wind"},
                                           ChartCase{"Energy2500", "2500", "Energy"},
                                           ChartCase{"Path2500", "2500", "Path"},
                                           ChartCase{"Time2500", "2500", "Time"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With US grouping in force, energy at 2500 yards gives the value label "2500", not "2,500", the
// range axis ticks every 500 up to 2500, and a mark shows one decimal: 2820.0.
TEST_F(GraphWindowTest, LabelsAndMarksReadAsThePatternsSayWithoutGroupSeparators) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    store().sGraphTypeSingle = QStringLiteral("Energy");
    store().sGraphRangeSingle = QStringLiteral("2500");
    graph.openForSingleLoad();
    EXPECT_TRUE(graph.leftAxis()->categoriesLabels().contains(QStringLiteral("2500")))
        << graph.leftAxis()->categoriesLabels().join(u'|').toStdString();
    EXPECT_EQ(graph.bottomAxis()->categoriesLabels(),
              (QStringList{"0", "500", "1000", "1500", "2000", "2500"}));
    EXPECT_EQ(ChartValueMarks::markText(2820.0), QStringLiteral("2820.0"));
}

// Choosing a type or a range replots at once and stores the choice in sGraphType or sGraphRange;
// the value format follows the pair as in the format table: Wind over 1000 reads "#", over 250
// "#.0".
TEST_F(GraphWindowTest, TypeAndRangeItemsReplotWithTheirAxisTitlesAndFormats) {
    graph.openForSingleLoad();
    action("mnuWind")->trigger();
    EXPECT_EQ(store().sGraphType, QStringLiteral("Wind"));
    EXPECT_EQ(graph.leftAxis()->titleText(), QStringLiteral("Deflection (Inches)"));
    EXPECT_EQ(graph.leftAxisValueFormat, QStringLiteral("#")); // 1000
    EXPECT_EQ(graph.Series1->count(), 11);

    action("mnu250")->trigger();
    EXPECT_EQ(store().sGraphRange, QStringLiteral("250"));
    EXPECT_EQ(graph.leftAxisValueFormat, QStringLiteral("#.0"));
    // Every value label under "#.0" has exactly one digit after the point, an optional minus sign,
    // and no digit required before the point.
    for (const QString& label : graph.leftAxis()->categoriesLabels())
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^-?[0-9]*\\.[0-9]$")).match(label).hasMatch())
            << label.toStdString();
    EXPECT_EQ(graph.Series1->count(), 11);
    EXPECT_EQ(graph.Series1->at(10).x(), 250);

    action("mnuTime")->trigger();
    EXPECT_EQ(graph.leftAxisValueFormat, QStringLiteral("#.#0"));
    action("mnu50")->trigger();
    EXPECT_EQ(graph.leftAxisValueFormat, QStringLiteral("#.##0"));
    // Time over 50 yards: six points 10 apart, format "#.##0".
    EXPECT_EQ(graph.Series1->count(), 6);
    EXPECT_EQ(checkedItems(), (QStringList{"mnuTime", "mnu50"}));

    // The chosen item stays checked when chosen again.
    action("mnu50")->trigger();
    // Choosing the checked range again keeps both items checked and leaves the 6 points in place.
    EXPECT_EQ(checkedItems(), (QStringList{"mnuTime", "mnu50"}));
    EXPECT_EQ(graph.Series1->count(), 6);
}

// The 500-yard range steps by 50, so point 6 lies at 6 × 50 = 300, the load's zero range; the path
// there is small but not zero, so the plot does not force the zero range to 0.
TEST_F(GraphWindowTest, ThePathAtTheZeroRangeIsPlottedAsComputed) {
    store().sGraphRangeSingle = QStringLiteral("500"); // a point at the 300-yard zero
    graph.openForSingleLoad();
    const double atZero = graph.Series1->at(6).y();
    EXPECT_EQ(graph.Series1->at(6).x(), 300);
    EXPECT_NE(atZero, 0.0);
    EXPECT_LT(std::abs(atZero), 0.5);
}

// Closing leaves graph mode, asks the main window to recalculate when it is activated, saves the
// single-mode type and range and empties the series.
TEST_F(GraphWindowTest, ClosingSavesTheModesChoicesAndAsksTheMainWindowToRecalculate) {
    graph.openForSingleLoad();
    action("mnuDrop")->trigger();
    action("mnu250")->trigger();
    graph.close();
    ShotStore& st = store();
    EXPECT_FALSE(st.bGraphMode);
    EXPECT_TRUE(st.bRecalcOnActivate);
    EXPECT_EQ(st.sGraphTypeSingle, QStringLiteral("Drop"));
    EXPECT_EQ(st.sGraphRangeSingle, QStringLiteral("250"));
    EXPECT_EQ(graph.Series1->count(), 0);

    // The comparison's mode keeps its own choices.
    installComparison();
    st.sGraphTypeTriple = QStringLiteral("Energy");
    st.sGraphRangeTriple = QStringLiteral("500");
    // Three ticked loads make mode 3, which opens with its own saved Triple choices; a type
    // changed there is written back to the Triple fields on close, leaving the single choice Drop
    // untouched.
    graph.openForComparison(true, true, true);
    EXPECT_EQ(st.iGraphMode, 3);
    EXPECT_EQ(checkedItems(), (QStringList{"mnuEnergy", "mnu500"}));
    action("mnuTime")->trigger();
    graph.close();
    EXPECT_EQ(st.sGraphTypeTriple, QStringLiteral("Time"));
    EXPECT_EQ(st.sGraphTypeSingle, QStringLiteral("Drop"));

    // Reopening in single mode brings back Drop over 250: 11 points.
    graph.openForSingleLoad();
    EXPECT_EQ(checkedItems(), (QStringList{"mnuDrop", "mnu250"}));
    EXPECT_EQ(graph.Series1->count(), 11);
}

// Neither an empty saved range nor "3000", which is not in the range table, plots anything; NoRow
// stays 0 and only the type item is checked, since no range item matches.
TEST_F(GraphWindowTest, AnEmptyOrUnknownSavedRangePlotsNothing) {
    for (const char* saved : {"", "3000"}) {
        store().sGraphRangeSingle = QLatin1String(saved);
        graph.openForSingleLoad();
        EXPECT_EQ(graph.Series1->count(), 0) << saved;
        EXPECT_EQ(graph.NoRow, 0);
        EXPECT_EQ(checkedItems(), QStringList{"mnuPath"});
        graph.close();
    }
    // A range chosen afterwards plots as usual.
    graph.openForSingleLoad();
    // A range chosen from the menu after such an open plots normally: 11 points over 100 yards.
    action("mnu100")->trigger();
    EXPECT_EQ(graph.Series1->count(), 11);
}

TEST_F(GraphWindowTest, TheMainLoadIsPlottedWhateverAnotherWindowLeftInTheStore) {
    store().sGraphTypeSingle = QStringLiteral("Velocity");
    graph.openForSingleLoad();
    const QList<QPointF> first = graph.Series1->points();

    // The load, its zero and the angle are the main window's; the air is the store's
    // (the conditions last applied).
    ShotStore& st = store();
    st.iMuzzleVelocity = 3100;
    st.vBallisticCoefficient = D(0.2);
    st.iZeroRange = 50;
    st.iBulletWeight = 55;
    st.vSightHeight = D(3.0);
    st.iFiringAngle = 30;
    st.vTargetSpeed = D(80.0);
    // Retriggering the checked range replots; equal points show that none of the store values
    // changed above reached the plot.
    action("mnu1000")->trigger();
    EXPECT_EQ(graph.Series1->points(), first);
}

// Each plot reads the main window's fields afresh: after the muzzle-velocity field is set to 2900,
// retriggering the same range starts the curve at 2900 instead of 2650.
TEST_F(GraphWindowTest, EachPlotReadsTheMainWindowsFieldsAnew) {
    store().sGraphTypeSingle = QStringLiteral("Velocity");
    store().sGraphRangeSingle = QStringLiteral("1000");
    graph.openForSingleLoad();
    ASSERT_EQ(graph.Series1->at(0).y(), 2650);

    setMain("txtmuzzlevelocity", QStringLiteral("2900"));
    action("mnu1000")->trigger();
    EXPECT_EQ(graph.Series1->at(0).y(), 2900);
}

// Ticking loads A and C gives mode 2: slot B stays empty with its legend marker hidden, each
// ticked series is named from its row, the legend takes the title's place, and the data-point menu
// and the marks are hidden.
TEST_F(GraphWindowTest, ComparisonModesFillTheTickedLoadsWithTheirDragTables) {
    installComparison();
    store().sGraphTypeDouble = QStringLiteral("Velocity");
    store().sGraphRangeDouble = QStringLiteral("2500");
    graph.openForComparison(true, false, true);
    ShotStore& st = store();
    EXPECT_EQ(st.iGraphMode, 2);
    EXPECT_EQ(graph.Series1->count(), 26);
    EXPECT_EQ(graph.Series2->count(), 0);
    EXPECT_EQ(graph.Series3->count(), 26);
    EXPECT_EQ(graph.Series1->at(0).y(), 2650);
    EXPECT_EQ(graph.Series3->at(0).y(), 2600);
    EXPECT_EQ(graph.Series1->name(), QStringLiteral("168gr Match Velocity: 2650fps  BC: 0.462"));
    EXPECT_TRUE(graph.chart()->legend()->isVisible());
    EXPECT_TRUE(graph.chart()->title().isEmpty());
    QChart* c = graph.chart();
    EXPECT_TRUE(c->legend()->markers(graph.Series1).first()->isVisible());
    EXPECT_FALSE(c->legend()->markers(graph.Series2).first()->isVisible());
    EXPECT_FALSE(control<QMenu>(graph, "mnuDataPoints")->menuAction()->isVisible());
    EXPECT_FALSE(graph.Series1Marks->isVisible());
    // "Yes" changes nothing while the menu is hidden.
    graph.mnuYesClick();
    EXPECT_FALSE(graph.Series1Marks->isVisible());
    // Load C flew with G7 and gave its drag table back: the main window's load keeps G1.
    EXPECT_EQ(st.iDragFunction, 1);

    graph.close();
    // After closing, the store's drag function is still 1, Series2's marker is shown again and the
    // series are emptied for the next open.
    EXPECT_EQ(st.iDragFunction, 1);
    EXPECT_TRUE(c->legend()->markers(graph.Series2).first()->isVisible());
    EXPECT_EQ(graph.Series3->count(), 0);
}

// The highest and the lowest value may come from any of the loads: the value axis
// holds every ticked series, with less than one interval to spare.
TEST_F(GraphWindowTest, TheAxesHoldEveryComparedLoad) {
    installComparison();
    store().sGraphTypeTriple = QStringLiteral("Velocity");
    store().sGraphRangeTriple = QStringLiteral("2500");
    graph.openForComparison(true, true, true);
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    // low and high are taken over all three series, 78 points in all, since any load may hold
    // either extreme.
    for (const QLineSeries* series : {graph.Series1, graph.Series2, graph.Series3}) {
        ASSERT_EQ(series->count(), 26);
        for (const QPointF& p : series->points()) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
        }
    }
    // Load B starts fastest; the G7 load C keeps its speed best.
    EXPECT_EQ(high, graph.Series2->at(0).y());
    EXPECT_GT(graph.Series3->at(25).y(), graph.Series1->at(25).y());

    QCategoryAxis& y = *graph.leftAxis();
    ASSERT_GE(y.categoriesLabels().size(), 2);
    // Interval read from the first two value labels, as in GraphChart.
    const double interval =
        y.endValue(y.categoriesLabels()[1]) - y.endValue(y.categoriesLabels()[0]);
    EXPECT_LE(y.min(), low);
    EXPECT_LE(low - y.min(), interval);
    EXPECT_GE(y.max(), high);
    EXPECT_LE(y.max() - high, interval);
    // With three loads the range axis still ends at the chosen 2500.
    EXPECT_EQ(graph.bottomAxis()->max(), 2500);
    graph.close();
}

// With every stored code at 0 the slots fly with the drag from their rows; the points of slot C at
// 1000 yards are kept to compare with stored codes next.
TEST_F(GraphWindowTest, BeforeAnyComparisonEachSlotFliesWithItsDragList) {
    installComparison();
    ShotStore& st = store();
    st.sGraphTypeTriple = QStringLiteral("Velocity");
    st.sGraphRangeTriple = QStringLiteral("1000");
    st.iCompareDragA = st.iCompareDragB = st.iCompareDragC = 0;
    graph.openForComparison(true, true, true);
    const QList<QPointF> fromList = graph.Series3->points();
    graph.close();
    ASSERT_EQ(fromList.size(), 11);
    EXPECT_LT(fromList.last().y(), 2000); // with drag: code 0 would keep about 2600

    // A slot that a comparison computed keeps the code it stored.
    st.iCompareDragC = 7;
    graph.openForComparison(true, true, true);
    // Code 7 gives exactly the points that code 0 gave, while code 1 below gives others, so the
    // stored code decides once it is not 0.
    EXPECT_EQ(graph.Series3->points(), fromList);
    graph.close();
    st.iCompareDragC = 1;
    graph.openForComparison(true, true, true);
    EXPECT_NE(graph.Series3->points(), fromList);
}

// No hides the marks and moves the check to mnuNo; Yes shows them again.
TEST_F(GraphWindowTest, GraphPointsYesAndNoShowAndHideTheMarks) {
    graph.openForSingleLoad();
    graph.mnuNoClick();
    EXPECT_FALSE(graph.Series1Marks->isVisible());
    EXPECT_TRUE(control<QAction>(graph, "mnuNo")->isChecked());
    EXPECT_FALSE(control<QAction>(graph, "mnuYes")->isChecked());
    graph.mnuYesClick();
    EXPECT_TRUE(graph.Series1Marks->isVisible());
    // Marks show one rounded decimal: -12.345 gives -12.3, 2650 gives 2650.0, -0.03 gives 0.0 with
    // no minus sign, and -0.05 gives -0.1.
    EXPECT_EQ(ChartValueMarks::markText(-12.345), QStringLiteral("-12.3"));
    EXPECT_EQ(ChartValueMarks::markText(2650), QStringLiteral("2650.0"));
    EXPECT_EQ(ChartValueMarks::markText(-0.03), QStringLiteral("0.0"));
    EXPECT_EQ(ChartValueMarks::markText(-0.05), QStringLiteral("-0.1"));
}

// The same slow load as in the window-free test, now entered through the main window's fields: 8
// points, exactly one message, and the busy depth back at 0 after the failure.
TEST_F(GraphWindowTest, APointOutOfReachEndsTheSeriesWithOneMessage) {
    setMain("txtmuzzlevelocity", QStringLiteral("600"));
    setMain("txtballisticcoefficient", QStringLiteral("0.05"));
    setMain("txtZeroRange", QStringLiteral("25"));
    graph.openForSingleLoad();
    EXPECT_EQ(graph.Series1->count(), 8);
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Out of range: the bullet cannot reach 800 Yards with "
                                         "this load.\r\rThe graph ends at 700 Yards.")});
    EXPECT_EQ(fake.busyDepth, 0);
}

// A field that is not a number stops the plot before any point: one message quoting the text, no
// points, and the saved Path and 1000 items stay checked.
TEST_F(GraphWindowTest, AFieldThatIsNoNumberStopsThePlotWithItsMessage) {
    setMain("txtballisticcoefficient", QStringLiteral("x"));
    graph.openForSingleLoad();
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("'x' is not a valid floating point value")});
    EXPECT_EQ(graph.Series1->count(), 0);
    EXPECT_EQ(checkedItems(), (QStringList{"mnuPath", "mnu1000"}));
}

// The bitmap is written at exactly the chosen path, with no extension added; it starts with the
// BMP signature "BM", has the chart view's size and leaves the chart background white.
TEST_F(GraphWindowTest, ASavedBitmapIsTheChartAsBmp) {
    graph.openForSingleLoad();
    const QString path = folder.documentsPath(QStringLiteral("trajectory")); // no extension added
    fake.saveFileNames = {path};
    graph.mnuSaveAsBitmapClick();
    ASSERT_EQ(fake.saveRequests.size(), 1);
    EXPECT_EQ(fake.saveRequests[0].filter, QStringLiteral("Bitmap File (*.BMP)"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == "BM");
    EXPECT_EQ(QImageReader(path).size(), control<QChartView>(graph, "Chart1")->size());
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(graph.chart()->backgroundBrush().color(), QColor(Qt::white));

    // A name that cannot be written says so; a cancelled dialog does nothing.
    fake.saveFileNames = {folder.path(QStringLiteral("no such folder/graph.bmp"))};
    // Triggering the menu action takes the same path as calling the click handler, so the
    // unwritable name gives exactly one "Cannot create file" message.
    control<QAction>(graph, "mnuSaveAsBitmap")->trigger();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].startsWith(QStringLiteral("Cannot create file")));
    graph.mnuSaveAsBitmapClick();
    EXPECT_EQ(fake.messages.size(), 1);
}

// Prints into a PDF file instead of asking for a printer.
class PdfPrinterUi : public FakeUi {
public:
    QString pdfPath;
    // Answers the printer request without a dialog: it counts the request, sends output to a PDF
    // at pdfPath and returns true so printing goes ahead.
    bool choosePrinter(QPrinter& printer, QWidget*) override {
        ++printerRequests;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }
};

TEST_F(GraphWindowTest, PrintingGoesToTheChosenPrinterInLandscape) {
    graph.openForSingleLoad();
    graph.mnuPrintGraphClick(); // cancelled
    EXPECT_EQ(fake.printerRequests, 1);

    // With pdf in place the next print request is answered by it, as its count of 1 shows.
    PdfPrinterUi pdf;
    pdf.pdfPath = folder.path(QStringLiteral("graph.pdf"));
    graph.mnuPrintGraphClick();
    EXPECT_EQ(pdf.printerRequests, 1);
    QFile file(pdf.pdfPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The page's MediaBox gives width and height in points; a width larger than the height means
    // landscape.
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch m = mediaBox.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
    EXPECT_TRUE(pdf.messages.isEmpty());
}

// A page at a chosen resolution that keeps what is painted on it: the value marks'
// boxes (by their fill) and every text with the box its glyphs take, in the page's
// dots.
class RecordedPage : public QPaintDevice {
public:
    // One string drawn on the page and the box its glyphs take, in page dots.
    struct Text {
        QString text;
        QRectF rect;
    };

    // dots is the page size in device pixels and dpi the resolution reported for it; together they
    // give the page size in millimetres.
    RecordedPage(QSize dots, int dpi) : dots_(dots), dpi_(dpi) {}
    ~RecordedPage() override = default;

    const QList<QRectF>& markBoxes() const { return engine_.markBoxes; }
    const QList<Text>& texts() const { return engine_.texts; }

    // Every painter on this page draws through the one recording engine, so all it paints ends up
    // in markBoxes and texts; engine_ is mutable because paintEngine() is const yet must hand out
    // a non-const engine.
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return dots_.width();
        case PdmHeight:
            return dots_.height();
        case PdmWidthMM:
            // Millimetres follow from dots and dpi: 12600 dots at 1200 dpi is 10.5 inches, 12600 ×
            // 25.4 / 1200 = 266.7, rounded to 267.
            return qRound(dots_.width() * 25.4 / dpi_);
        case PdmHeightMM:
            return qRound(dots_.height() * 25.4 / dpi_);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return qRound(devicePixelRatioFScale());
        }
        // Any metric not listed reads 0.
        return 0;
    }

private:
    // Claims every feature, so QPainter passes paths and text straight to it, in coordinates
    // before the transform; the engine therefore tracks the current transform and brush itself to
    // place what it records on the page.
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        QList<QRectF> markBoxes;
        QList<Text> texts;

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        // Only the changed parts of the state arrive, so transform and brush are kept between
        // updates.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform_ = state.transform();
            if (state.state() & QPaintEngine::DirtyBrush)
                brush_ = state.brush();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath& path) override {
            // A path filled solid with the colour (255, 255, 225) counts as a mark box; its
            // bounding rectangle is taken after mapping to page dots.
            if (brush_.style() == Qt::SolidPattern && brush_.color() == QColor(255, 255, 225))
                markBoxes.append(transform_.map(path).boundingRect());
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            // The glyph box runs from the baseline point up by the ascent and down by the descent:
            // text at (100, 50) with ascent 12, descent 3 and width 40 gives (100, 38, 40, 15)
            // before mapping to the page.
            const QRectF glyphs(at.x(), at.y() - item.ascent(), item.width(),
                                item.ascent() + item.descent());
            texts.append({item.text(), transform_.mapRect(glyphs)});
        }

    private:
        QTransform transform_;
        QBrush brush_;
    };

    mutable Engine engine_;
    QSize dots_;
    int dpi_;
};

// The single-load chart over 1000 yards has 11 points, so there are 11 mark texts to find.
TEST_F(GraphWindowTest, PrintedMarksFitTheirBoxesAndKeepTheirSizeOnThePage) {
    graph.openForSingleLoad();
    QStringList markTexts;
    for (const QPointF& p : graph.Series1->points())
        markTexts << ChartValueMarks::markText(p.y());
    ASSERT_EQ(markTexts.size(), 11);

    // The same page in dots (US Letter, landscape, at 1200 dpi) at the screen's
    // resolution and at printers'.
    const QSize dots(12600, 9600);
    QList<QRectF> screenBoxes;
    // The screen's dpi comes first, so the boxes of that pass become the reference for the printer
    // resolutions.
    for (const int dpi : {graph.logicalDpiY(), 300, 600, 1200}) {
        SCOPED_TRACE(dpi);
        RecordedPage page(dots, dpi);
        {
            QPainter painter(&page);
            // The painter ends with its scope, finishing the paint before the boxes are read.
            graph.paintChart(painter, QRectF(QPointF(0, 0), dots));
        }
        const QList<QRectF>& boxes = page.markBoxes();
        // One box per plotted point.
        ASSERT_EQ(boxes.size(), markTexts.size());
        int marksSeen = 0;
        for (const RecordedPage::Text& t : page.texts()) {
            if (!markTexts.contains(t.text))
                continue;
            ++marksSeen;
            // A mark text counts only if its glyph box lies wholly inside some mark box.
            const bool inABox = std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& box) {
                return box.contains(t.rect);
            });
            EXPECT_TRUE(inABox) << t.text.toStdString() << " drawn " << t.rect.height()
                                << " dots high";
        }
        // At least one mark text per point was found; more are possible when another text on the
        // chart reads the same.
        EXPECT_GE(marksSeen, markTexts.size());
        if (screenBoxes.isEmpty()) {
            screenBoxes = boxes;
            continue;
        }
        // Beside the chart a mark is as large as on the screen.
        for (int i = 0; i < boxes.size(); ++i) {
            // Within 10% of the screen pass: a box 40 dots wide there may be 36 to 44 dots wide at
            // a printer resolution.
            EXPECT_NEAR(boxes[i].width(), screenBoxes[i].width(), screenBoxes[i].width() * 0.1);
            EXPECT_NEAR(boxes[i].height(), screenBoxes[i].height(), screenBoxes[i].height() * 0.1);
        }
    }
}

// Records like FakeUi but runs the program's real print dialog.
class RealPrintDialogUi : public FakeUi {
public:
    // FakeUi's version runs first so the request is recorded as with the fake, then the real
    // dialog's answer decides.
    bool choosePrinter(QPrinter& printer, QWidget* parent) override {
        FakeUi::choosePrinter(printer, parent);
        return QtUi().choosePrinter(printer, parent);
    }
};

// The home folder and the current folder, put back at the end.
class Folders {
public:
    // HOME and the current folder are read before they are replaced, and the destructor puts both
    // back; copying is deleted so the old values are restored only once.
    Folders(const QString& home, const QString& current)
        : home_(qgetenv("HOME")), current_(QDir::currentPath()) {
        qputenv("HOME", QFile::encodeName(home));
        QDir::setCurrent(current);
    }
    ~Folders() {
        qputenv("HOME", home_);
        QDir::setCurrent(current_);
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

private:
    QByteArray home_;
    QString current_;
};

// The real print dialog is driven by a script; each row gives the typed name, whether that file
// already exists, and the answer to the overwrite question.
TEST_F(GraphWindowTest, PrintingToAFileAsksAboutTheFileThatIsWritten) {
    graph.openForSingleLoad();
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(home.isValid() && elsewhere.isValid());
    const Folders folders(home.path(), elsewhere.path());
    const QByteArray kept("the user's own file\n");
    const struct {
        const char* typed; // a name without a folder goes into the home folder
        bool exists;
        QMessageBox::StandardButton answer; // to the dialog's "overwrite?" question
    } cases[] = {
        {"graph.pdf", true, QMessageBox::No},
        {"graph.pdf", true, QMessageBox::Yes},
        {"fresh.pdf", false, QMessageBox::NoButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Names are typed without a folder, so the file is looked for in the temporary home; any
        // leftover from the previous row is removed first.
        const QString target = QDir(home.path()).filePath(QLatin1String(c.typed));
        QFile::remove(target);
        if (c.exists) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(kept);
        }
        RealPrintDialogUi ui;
        QList<ModalScript::Step> steps{ModalScript::typeName(QLatin1String(c.typed))};
        // A No is followed by a cancel, closing the dialog without printing; a Yes lets the print
        // go ahead.
        if (c.answer != QMessageBox::NoButton)
            steps << ModalScript::press(c.answer);
        if (c.answer == QMessageBox::No)
            steps << ModalScript::cancel();
        ModalScript script(steps);
        graph.mnuPrintGraphClick();

        EXPECT_TRUE(script.done());
        EXPECT_EQ(script.unexpected, 0);
        EXPECT_FALSE(script.timedOut);
        // The overwrite question comes only when the file exists.
        EXPECT_EQ(script.questions.size(), c.exists ? 1 : 0);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A refused overwrite leaves the user's bytes as they were; otherwise the file now holds a
        // PDF.
        if (c.answer == QMessageBox::No)
            EXPECT_EQ(bytes, kept);
        else
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        // Nothing landed in the current folder: the bare name went to the home folder.
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

// WindowSizes[8] holds height then width: {480, 760} opens the window at 760 × 480, and a resize
// to 800 × 500 is saved back as {500, 800} when the window is left through Exit.
TEST_F(GraphWindowTest, CopyHelpAndSizes) {
    store().WindowSizes[8] = {480, 760};
    graph.openForSingleLoad();
    EXPECT_EQ(graph.size(), QSize(760, 480));
    // The first menu item copies the chart and says so in one message; the help item opens
    // graph_trj.htm inside the fixture's folder.
    graph.MenuItem1Click();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("Trajectory chart copied to clipboard!")});
    graph.mnuNeedHelpClick();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("graph_trj.htm"))});
    graph.resize(800, 500);
    graph.mnuExitClick();
    EXPECT_FALSE(graph.isVisible());
    EXPECT_EQ(store().WindowSizes[8], (WindowSize{500, 800}));
}

} // namespace
