// Window benchmarks of the report, the graph and the comparison: the .308 demo load with a 300-yard
// zero and a 10 mph wind from 3 o'clock. Each run forgets the remembered zero search
// first, as the first generation after a change of load pays for it.
#include "AtmosphericConditions.h"
#include "BallisticsReport.h"
#include "CompareLoads.h"
#include "Controls.h"
#include "DemoLoad.h"
#include "GraphTrajectory.h"
#include "MainWindow.h"
#include "SilentUi.h"
#include "WindowRegistry.h"
#include "WindowSet.h"

#include "Ballistics.h"
#include "ShotStore.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineSeries>
#include <QLocale>
#include <QTableWidget>

#include <memory>

namespace {

// Benchmarks the report, graph and comparison windows on one shared setup that is built the first
// time setup() is called. OutputsSetup installs a silent Ui so that no dialog blocks, fixes the C
// locale and resets the store. It then creates the full window set, places the demo load, and sets
// the report, graph and wind options through the windows' own controls. Each benchmark calls
// setup() before it touches the registry, because the windows exist only after that call. The
// setup lives until program exit, when it detaches the Ui. Each timed run clears the search memo
// and then calls the same handler that a click would.
class OutputsSetup {
public:
    OutputsSetup() {
        setUi(&silent_);
        // Fixing the C locale makes number text in the fields and grid cells independent of the
        // machine's locale.
        QLocale::setDefault(QLocale::c());
        resetStore();
        // The windows must exist before the demo load and the controls below are set, because
        // those reach the windows through the registry, which is null until now.
        windows_ = std::make_unique<WindowSet>();
        placeDemoLoad(1000, 300);
        ShotStore& st = store();
        st.sReportDriftUnit = QStringLiteral("inches");
        st.sReportZeroAdjUnit = QStringLiteral("clicks");
        st.sReportRangeMenu = QStringLiteral("mnu250010");
        st.sGraphTypeSingle = QStringLiteral("Path");
        st.sGraphRangeSingle = QStringLiteral("2500");
        QWidget& main = *windowRegistry().frmMainWindow;
        control<QAction>(main, "mnuYards")->setChecked(true);
        QWidget& atmosphere = *windowRegistry().frmAtmosphere;
        // The wind of 10 from direction 90 is entered into the atmosphere dialog's fields, the
        // same way a user would type it.
        setField(atmosphere, "txtwindspeed", QStringLiteral("10"));
        setField(atmosphere, "txtWindDirection", QStringLiteral("90"));
    }
    // Detaches silent_ before it is destroyed, because the Ui service was given only a pointer to
    // it.
    ~OutputsSetup() { setUi(nullptr); }

private:
    SilentUi silent_;
    std::unique_ptr<WindowSet> windows_;
};

// A function-local static builds the setup once, on its first call, and keeps it for the rest of
// the run.
OutputsSetup& setup() {
    static OutputsSetup instance;
    return instance;
}

// The result is dereferenced without a check, so storedName must be a name that
// findReportRangeItem knows.
const ReportRangeItem& reportItem(const char* storedName) {
    return *findReportRangeItem(QLatin1String(storedName));
}

// 251 rows: 2500 yards in steps of 10, grid and page included.
void BM_Report2500x10(benchmark::State& state) {
    setup();
    TfrmBallisticReport& report = *windowRegistry().frmBallisticReport;
    // The report is shown once before timing and closed again after the check below.
    report.show();
    const ReportRangeItem& item = reportItem("mnu250010");
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        // Each run regenerates every row for the 2500-yard range in 10-yard steps, the item chosen
        // in the setup.
        report.rangeItemClick(item);
        benchmark::DoNotOptimize(report.memoSaveReport.size());
    }
    // The row count is checked once after timing, so a wrong fill marks the benchmark as an error
    // instead of reporting a fast but empty run.
    if (control<QTableWidget>(report, "Ballisticreportgrid")->rowCount() != 251)
        state.SkipWithError("the report did not fill 251 rows");
    report.close();
}
BENCHMARK(BM_Report2500x10)->Unit(benchmark::kMillisecond);

// 26 points: 2500 yards in steps of 100, the path of the main window's load.
void BM_Graph2500(benchmark::State& state) {
    setup();
    TfrmGraphTrajectory& graph = *windowRegistry().frmGraphTrajectory;
    graph.openForSingleLoad();
    const GraphRangeItem& range = *findGraphRange(QStringLiteral("2500"));
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        graph.graphRangeClick(range);
        benchmark::DoNotOptimize(graph.Series1->count());
    }
    // The range 0 to 2500 in steps of 100 gives 26 points.
    if (graph.Series1->count() != 26)
        state.SkipWithError("the graph did not plot 26 points");
    graph.close();
}
BENCHMARK(BM_Graph2500)->Unit(benchmark::kMillisecond);

// Three loads (G1, G1, G7) at 1000 yards with a 200-yard zero: three engine calls.
void BM_CompareThreeLoads(benchmark::State& state) {
    setup();
    TfrmCompareLoads& compare = *windowRegistry().frmCompareLoads;
    // Weight, muzzle velocity and coefficient for slots A, B and C, in that order.
    const char* loads[3][3] = {
        {"168", "2650", "0.462"}, {"150", "2820", "0.409"}, {"175", "2600", "0.243"}};
    for (int slot = 0; slot < 3; ++slot) {
        // Slot 0 fills the fields ending in 1 and checks CheckA; slot 2 fills the fields ending in
        // 3 and checks CheckC.
        const QByteArray n = QByteArray::number(slot + 1);
        setField(compare, ("txtBulletWeight" + n).constData(), QLatin1String(loads[slot][0]));
        setField(compare, ("txtMuzzleVelocity" + n).constData(), QLatin1String(loads[slot][1]));
        setField(compare, ("txtBallisticCoefficient" + n).constData(),
                 QLatin1String(loads[slot][2]));
        const QByteArray check = QByteArray("Check") + char('A' + slot);
        control<QCheckBox>(compare, check.constData())->setChecked(true);
    }
    // Only slot C uses the G7 table, and the other two keep their default table.
    control<QComboBox>(compare, "cmbDragTLoadC")->setCurrentText(QStringLiteral("G7"));
    setField(compare, "txtTargetRange", QStringLiteral("1000"));
    setField(compare, "txtZeroRange", QStringLiteral("200"));
    store().sCompareValue = QStringLiteral("Path");
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        compare.cmdQuarnCompareClick();
    }
    auto* grid = control<QTableWidget>(compare, "gridCompare");
    // After the runs, row 3 of column 0 must read 1000; otherwise the benchmark is reported as an
    // error.
    if (grid->item(3, 0)->text() != QStringLiteral("1000"))
        state.SkipWithError("the comparison did not compute load C");
}
BENCHMARK(BM_CompareThreeLoads)->Unit(benchmark::kMillisecond);

} // namespace
