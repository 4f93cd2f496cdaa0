// The report's rows without the window: the range table, the cell texts and units,
// the engine calls per generation and a row the bullet cannot reach.
#include "FakeUi.h"
#include "OutputsFixture.h"
#include "TempDataFolder.h"

#include "Ballistics.h"
#include "ReportTable.h"
#include "ShotStore.h"
#include "TextNumber.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// File-scope counter that countingEngine bumps on each engine run; each test that reads it sets it
// to 0 first, because the value otherwise carries over from earlier tests.
int engineCalls = 0;

// Runs the real CalculateBallistics after counting, so the rows a test checks are the engine's
// true results and only the number of runs is added.
void countingEngine() {
    ++engineCalls;
    CalculateBallistics();
}

class ReportTableTest : public ::testing::Test {
protected:
    ReportTableTest() {
        // The C locale makes decimal cells use a point, so texts such as "0.00" and "-1.5" compare
        // exactly.
        QLocale::setDefault(QLocale::c());
        placeStoreLoad();
    }
    // Puts the system locale back, so later tests in the run do not inherit the C locale.
    ~ReportTableTest() override { QLocale::setDefault(QLocale::system()); }

    // Builds settings in the aggregate's order: step, row count, drift unit, zero-adjust unit,
    // click value. The fixed click value is 0.26. For example, settings(100, 6) asks for rows at
    // 0, 100, ..., 500.
    static ReportSettings settings(std::int32_t step, std::int32_t rows,
                                   const QString& drift = QStringLiteral("inches"),
                                   const QString& zeroAdjust = QStringLiteral("MOA")) {
        return {step, rows, drift, zeroAdjust, Number::f4Literal(0.26)};
    }

    FakeUi fake;
    TempDataFolder folder;
};

// One expected menu entry. rows counts the muzzle row, so it is maximum / step + 1: step 5 to 25
// gives 0, 5, 10, 15, 20, 25, which is 6 rows. storedName is the text the store keeps. It differs
// from component, which ends in R, or has the R in the middle for the 2000 and 2500 items in steps
// of 10 and 25.
struct RangeItemCase {
    const char* component;
    int step;
    int maximum;
    int rows;
    const char* storedName;
};

// The menu's 38 items as the window's description lists them, in menu order.
const RangeItemCase kRangeItemCases[] = {
    {"mnu525R", 5, 25, 6, "mnu525"},
    {"mnu550R", 5, 50, 11, "mnu550"},
    {"mnu575R", 5, 75, 16, "mnu575"},
    {"mnu5100R", 5, 100, 21, "mnu5100"},
    {"mnu5125R", 5, 125, 26, "mnu5125"},
    {"mnu5150R", 5, 150, 31, "mnu5150"},
    {"mnu10010R", 10, 100, 11, "mnu10010"},
    {"mnu25010R", 10, 250, 26, "mnu25010"},
    {"mnu50010R", 10, 500, 51, "mnu50010"},
    {"mnu75010R", 10, 750, 76, "mnu75010"},
    {"mnu100010R", 10, 1000, 101, "mnu100010"},
    {"mnu125010R", 10, 1250, 126, "mnu125010"},
    {"mnu150010R", 10, 1500, 151, "mnu150010"},
    {"mnu2000R10", 10, 2000, 201, "mnu200010"},
    {"mnu2500R10", 10, 2500, 251, "mnu250010"},
    {"mnu10025R", 25, 100, 5, "mnu10025"},
    {"mnu25025R", 25, 250, 11, "mnu25025"},
    {"mnu50025R", 25, 500, 21, "mnu50025"},
    {"mnu75025R", 25, 750, 31, "mnu75025"},
    {"mnu100025R", 25, 1000, 41, "mnu100025"},
    {"mnu125025R", 25, 1250, 51, "mnu125025"},
    {"mnu150025R", 25, 1500, 61, "mnu150025"},
    {"mnu2000R25", 25, 2000, 81, "mnu200025"},
    {"mnu2500R25", 25, 2500, 101, "mnu250025"},
    {"mnu10050R", 50, 100, 3, "mnu10050"},
    {"mnu25050R", 50, 250, 6, "mnu25050"},
    {"mnu50050R", 50, 500, 11, "mnu50050"},
    {"mnu75050R", 50, 750, 16, "mnu75050"},
    {"mnu100050R", 50, 1000, 21, "mnu100050"},
    {"mnu125050R", 50, 1250, 26, "mnu125050"},
    {"mnu150050R", 50, 1500, 31, "mnu150050"},
    {"mnu200050R", 50, 2000, 41, "mnu200050"},
    {"mnu250050R", 50, 2500, 51, "mnu250050"},
    {"mnu500100R", 100, 500, 6, "mnu500100"},
    {"mnu1000100R", 100, 1000, 11, "mnu1000100"},
    {"mnu1500100R", 100, 1500, 16, "mnu1500100"},
    {"mnu2000100R", 100, 2000, 21, "mnu2000100"},
    {"mnu2500100R", 100, 2500, 26, "mnu2500100"},
};

// The table is compared by index, so the order of kRangeItemCases must follow reportRangeItems
// exactly. Each item is also run once to check the row count, the first and last ranges, and the
// engine call count.
TEST_F(ReportTableTest, TheRangeTableHoldsThe38ItemsAndEachMakesOneEngineCallPerRow) {
    const auto items = reportRangeItems();
    // Fatal here, so the index loop below never reads past the end of kRangeItemCases.
    ASSERT_EQ(items.size(), std::size(kRangeItemCases));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RangeItemCase& want = kRangeItemCases[i];
        const ReportRangeItem& item = items[i];
        SCOPED_TRACE(want.component);
        EXPECT_STREQ(item.component, want.component);
        EXPECT_EQ(item.step, want.step);
        EXPECT_EQ(item.maximum, want.maximum);
        EXPECT_EQ(item.rowCount(), want.rows);
        EXPECT_STREQ(item.storedName, want.storedName);
        // The lookup by stored name must give back the entry in the range table itself, compared
        // by address, not an equal copy.
        EXPECT_EQ(findReportRangeItem(QLatin1String(want.storedName)), &item);
        // For example, step 5 with maximum 25 reads "5 Yards increment out to 25 Yards".
        EXPECT_EQ(
            incrementLabel(item, QStringLiteral("Yards")),
            QStringLiteral("%1 Yards increment out to %2 Yards").arg(want.step).arg(want.maximum));

        engineCalls = 0;
        // Each item gets its own step and row count, with the counting engine in place of the
        // default.
        const ReportRun run = runReport(settings(item.step, item.rowCount()), &countingEngine);
        EXPECT_TRUE(run.failure.isEmpty()) << run.failure.toStdString();
        EXPECT_EQ(engineCalls, want.rows); // the zero call and one per row after the muzzle
        ASSERT_EQ(run.rows.size(), static_cast<std::size_t>(want.rows));
        // Row 0 is the muzzle at range 0, so row 1 holds the first step and the last row holds the
        // item's maximum.
        EXPECT_EQ(run.rows.back()[RangeColumn], QString::number(want.maximum));
        EXPECT_EQ(run.rows[1][RangeColumn], QString::number(want.step));
    }
    // The component names are not what the store keeps.
    EXPECT_EQ(findReportRangeItem(QStringLiteral("mnu2000R10")), nullptr);
    // An empty stored name matches no item either.
    EXPECT_EQ(findReportRangeItem(QString()), nullptr);
}

// With no range item chosen (step 0, no rows) the zero is still computed once, so the zero call
// never depends on the row count.
TEST_F(ReportTableTest, BeforeAnyRangeItemAGenerationMakesOnlyTheZeroCall) {
    engineCalls = 0;
    const ReportRun run = runReport(settings(0, 0), &countingEngine);
    EXPECT_EQ(engineCalls, 1);
    EXPECT_TRUE(run.rows.empty());
    EXPECT_TRUE(run.failure.isEmpty());
}

// A single row is the muzzle only: velocity 3000 is the input as entered, and the path is the
// sight height negated. In clicks the drift shows a bare "0", not "0.00".
TEST_F(ReportTableTest, TheMuzzleRowComesFromTheInputsWithoutAnEngineCall) {
    ShotStore& st = store();
    st.iMuzzleVelocity = 3000;
    st.iBulletWeight = 300;
    const ReportRun clicks = runReport(settings(100, 1, QStringLiteral("clicks")));
    ASSERT_EQ(clicks.rows.size(), 1u);
    EXPECT_EQ(clicks.rows[0], (ReportRow{"0", "3000", "5995", "-1.5", "0.00", "0", "0.000", "0"}));

    // Drift in inches, MOA or MILS shows two decimals; the path is the sight height as
    // entered, negated, in its shortest form.
    st.vSightHeight = D(1.75);
    // Unlike clicks, each of these three units shows the muzzle drift with two decimals.
    for (const char* unit : {"inches", "MOA", "MILS"}) {
        const ReportRun run = runReport(settings(100, 1, QLatin1String(unit)));
        EXPECT_EQ(run.rows[0][DriftColumn], QStringLiteral("0.00")) << unit;
        EXPECT_EQ(run.rows[0][PathColumn], QStringLiteral("-1.75"));
    }

    // "####" of a value that rounds to 0 is an empty cell.
    st.iBulletWeight = 0;
    // A weight of 0 makes the energy 0, and the "####" format leaves the cell empty.
    EXPECT_EQ(runReport(settings(100, 1)).rows[0][EnergyColumn], QString());
}

// Six rows in steps of 100 reach 500 yards, and row 3 is the 300-yard zero from placeStoreLoad.
// After the run, the store's per-range fields hold the texts of the last row generated.
TEST_F(ReportTableTest, RowsCarryTheMaskedOutputsAndTheStoreKeepsTheLastRowsTexts) {
    const ReportRun run = runReport(settings(100, 6));
    ASSERT_EQ(run.rows.size(), 6u);
    // The zero range's path is exactly 0 while the graph is closed.
    EXPECT_EQ(run.rows[3][RangeColumn], QStringLiteral("300"));
    EXPECT_EQ(run.rows[3][PathColumn], QStringLiteral("0.00"));
    EXPECT_EQ(run.rows[3][ZeroAdjColumn], QStringLiteral("0.00"));

    const ReportRow& last = run.rows.back();
    const ShotStore& st = store();
    EXPECT_EQ(st.iTargetRange, 500);
    // The store's texts equal the cells, so both use the same rounding.
    EXPECT_EQ(st.vVelocityAtRange.str(), last[VelocityColumn]);
    EXPECT_EQ(st.vEnergyAtRange.str(), last[EnergyColumn]);
    EXPECT_EQ(st.vBulletPath.str(), last[PathColumn]);
    EXPECT_EQ(st.vDropAtRange.str(), last[DropColumn]);
    EXPECT_EQ(st.vWindDrift.str(), last[DriftColumn]);
    EXPECT_EQ(st.vTimeOfFlight.str(), last[TimeColumn]);
    EXPECT_EQ(st.vElevationMOA.str(), last[ZeroAdjColumn]);
    // Every column after the range column has a value at 500 yards for this load.
    for (int c = VelocityColumn; c < kReportColumnCount; ++c)
        EXPECT_FALSE(last[c].isEmpty()) << c;
    EXPECT_TRUE(last[PathColumn].startsWith(QLatin1Char('-'))); // below the line past the zero
    EXPECT_EQ(last[TimeColumn].size(), 5);                      // "0.000"
}

struct DriftCase {
    const char* unit;
    double drift;
    int range;
    std::optional<Number> clicks;
    const char* expected;
};

TEST_F(ReportTableTest, DriftCellsInEveryUnit) {
    const Number quarterMOA = Number::f4Literal(0.26);
    // MILS case: 10 inches over 300 yards (10800 inches) is about 0.926 milliradians, shown as
    // "0.93". An inch value of 7.8123 is cut to two decimals, "7.81".
    const DriftCase cases[] = {
        {"clicks", 7.8, 300, quarterMOA, "10"},  // 7.8 / (0.26 x 3)
        {"clicks", 10.0, 300, quarterMOA, "13"}, // 12.8
        {"MOA", 10.0, 300, quarterMOA, "3.18"},  // 1000 / (300 x 1.0472)
        {"MILS", 10.0, 300, quarterMOA, "0.93"}, {"inches", 7.8123, 300, quarterMOA, "7.81"},
        {"clicks", 10.0, 300, std::nullopt, ""}, // no click value: empty, never "inf"
        {"", 7.8, 300, std::nullopt, "7.80"},    // an unknown unit shows inches
    };
    // Drift goes in as inches, and the range is needed because clicks, MOA and MILS all depend on
    // distance.
    for (const DriftCase& c : cases)
        EXPECT_EQ(driftCell(QLatin1String(c.unit), D(c.drift), c.range, c.clicks),
                  QLatin1String(c.expected))
            << c.unit << " " << c.drift;
}

// Zero adjustment goes in as MOA and does not depend on range, unlike drift.
struct ZeroAdjustCase {
    const char* unit;
    double moa;
    std::optional<Number> clicks;
    const char* expected;
};

// Clicks are MOA divided by the click value: 3.6 / 0.36 = 10 and 2.6 / 0.26 = 10. MOA keeps two
// decimals ("2.60"), and an unknown unit also shows MOA with two decimals: 1.234 gives "1.23".
TEST_F(ReportTableTest, ZeroAdjustCellsInEveryUnit) {
    const Number tenthMrad = Number::f4Literal(0.36);
    const ZeroAdjustCase cases[] = {
        {"clicks", 3.6, tenthMrad, "10"},  {"clicks", 2.6, Number::f4Literal(0.26), "10"},
        {"MILS", 2.6, tenthMrad, "0.76"}, // 2.6 / 3.438
        {"MOA", 2.6, tenthMrad, "2.60"},   {"something else", 1.234, tenthMrad, "1.23"},
        {"clicks", 3.6, std::nullopt, ""},
    };
    for (const ZeroAdjustCase& c : cases)
        EXPECT_EQ(zeroAdjustCell(QLatin1String(c.unit), Number::f4(c.moa), c.clicks),
                  QLatin1String(c.expected))
            << c.unit << " " << c.moa;
}

// An untagged click value and a click value of 0 both count as unknown, so no click cell ever
// divides by zero.
TEST_F(ReportTableTest, WithoutAKnownClickValueClicksCellsStayEmpty) {
    store().vClickValue = Tagged();
    EXPECT_EQ(usableClickValue(), std::nullopt);
    store().vClickValue = I(0);
    EXPECT_EQ(usableClickValue(), std::nullopt);

    const ReportRun run =
        runReport({100, 4, QStringLiteral("clicks"), QStringLiteral("clicks"), usableClickValue()});
    ASSERT_EQ(run.rows.size(), 4u);
    // Starts at row 1 because the muzzle row shows "0" in clicks even without a click value.
    for (std::size_t r = 1; r < run.rows.size(); ++r) {
        EXPECT_EQ(run.rows[r][DriftColumn], QString());
        EXPECT_EQ(run.rows[r][ZeroAdjColumn], QString());
    }
    store().vClickValue = Number::f4Literal(0.26);
    EXPECT_EQ(usableClickValue(), std::optional(Number::f4Literal(0.26)));
}

// A 600 ft/s load with coefficient 0.05 and a 25-yard zero. Of the eleven rows asked for (0 to
// 1000), only 0 to 700 are made: eight rows. The engine runs nine times: the zero, 100 to 700, and
// the failed 800. The message names both the unreachable range and the last row, separated by two
// \r.
TEST_F(ReportTableTest, ARowTheBulletCannotReachEndsTheRowsWithOneMessage) {
    ShotStore& st = store();
    st.iMuzzleVelocity = 600;
    st.vBallisticCoefficient = D(0.05);
    st.iZeroRange = 25;
    engineCalls = 0;
    const ReportRun run = runReport(settings(100, 11), &countingEngine);
    ASSERT_EQ(run.rows.size(), 8u); // 0 ... 700
    EXPECT_EQ(run.rows.back()[RangeColumn], QStringLiteral("700"));
    EXPECT_EQ(engineCalls, 9); // the zero call, 100 ... 700 and the failed 800
    EXPECT_EQ(run.failure, QStringLiteral("Out of range: the bullet cannot reach 800 Yards with "
                                          "this load.\r\rThe report ends at 700 Yards."));
}

// If the zero itself cannot be reached, no row is made. The failure begins with the engine's
// out-of-range text for the zero range, not with a row's range.
TEST_F(ReportTableTest, AZeroTheBulletCannotReachGivesNoRowsAndTheEnginesMessage) {
    ShotStore& st = store();
    st.iMuzzleVelocity = 300;
    st.vBallisticCoefficient = D(0.01);
    st.iZeroRange = 2500;
    const ReportRun run = runReport(settings(100, 26));
    EXPECT_TRUE(run.rows.empty());
    EXPECT_TRUE(run.failure.startsWith(QStringLiteral("Out of range: the bullet cannot reach the "
                                                      "zero range")))
        << run.failure.toStdString();
}

} // namespace
