// Window benchmarks of the report and the graph: the .308 load (2650 ft/s, G1 0.462,
// 168 gr, sight 1.5 in) with a 300-yard zero in the main window's fields, the standard
// atmosphere in the dialog's. Each run forgets the remembered zero search first, as the
// first generation after a change of load pays for it.
#include "SilentUi.h"
#include "app/AtmosphericConditions.h"
#include "app/MainWindow.h"
#include "app/Windows.h"
#include "outputs/BallisticsReport.h"
#include "outputs/GraphTrajectory.h"

#include "Ballistics.h"
#include "ShotStore.h"

#include <benchmark/benchmark.h>

#include <QLineSeries>
#include <QLocale>
#include <QTableWidget>

#include <memory>

namespace {

class OutputsSetup {
public:
    OutputsSetup() {
        setUi(&silent_);
        QLocale::setDefault(QLocale::c());
        resetStore();
        windows_ = std::make_unique<WindowSet>();
        ShotStore& st = store();
        st.sRangeUnitName = QStringLiteral("Yards");
        st.vRangeUnitFactor = I(1);
        st.iDragFunction = 1;
        st.sScopePrecision = QStringLiteral("1/4 MOA (0.26 inches)");
        st.vTargetSpeedSetting = D(0);
        st.sReportDriftUnit = QStringLiteral("inches");
        st.sReportZeroAdjUnit = QStringLiteral("clicks");
        st.sReportRangeMenu = QStringLiteral("mnu250010");
        st.sGraphTypeSingle = QStringLiteral("Path");
        st.sGraphRangeSingle = QStringLiteral("2500");

        auto& m = *forms().frmMainWindow->ui;
        m.mnuYards->setChecked(true);
        m.txtmuzzlevelocity->setText(QStringLiteral("2650"));
        m.txtballisticcoefficient->setText(QStringLiteral("0.462"));
        m.txtbulletweight->setText(QStringLiteral("168"));
        m.txtsightheight->setText(QStringLiteral("1.5"));
        m.txtTargetRange->setText(QStringLiteral("1000"));
        m.txtZeroRange->setText(QStringLiteral("300"));
        m.txtFiringAngle->setText(QStringLiteral("0"));
        auto& a = *forms().frmAtmosphere->ui;
        a.txtTemperature->setText(QStringLiteral("59"));
        a.txtAltitude->setText(QStringLiteral("0"));
        a.txtpressure->setText(QStringLiteral("29.92"));
        a.txtHumidity->setText(QStringLiteral("50"));
        a.txtwindspeed->setText(QStringLiteral("10"));
        a.txtWindDirection->setText(QStringLiteral("90"));
    }
    ~OutputsSetup() { setUi(nullptr); }

private:
    SilentUi silent_;
    std::unique_ptr<WindowSet> windows_;
};

OutputsSetup& setup() {
    static OutputsSetup instance;
    return instance;
}

const ReportRangeItem& reportItem(const char* storedName) {
    return *findReportRangeItem(QLatin1String(storedName));
}

// 251 rows: 2500 yards in steps of 10, grid and page included.
void BM_Report2500x10(benchmark::State& state) {
    setup();
    TfrmBallisticReport& report = *forms().frmBallisticReport;
    report.show();
    const ReportRangeItem& item = reportItem("mnu250010");
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        report.rangeItemClick(item);
        benchmark::DoNotOptimize(report.memoSaveReport.size());
    }
    if (report.ui->Ballisticreportgrid->rowCount() != 251)
        state.SkipWithError("the report did not fill 251 rows");
    report.close();
}
BENCHMARK(BM_Report2500x10)->Unit(benchmark::kMillisecond);

// 26 points: 2500 yards in steps of 100, the path of the main window's load.
void BM_Graph2500(benchmark::State& state) {
    setup();
    TfrmGraphTrajectory& graph = *forms().frmGraphTrajectory;
    graph.openForSingleLoad();
    const GraphRangeItem& range = *findGraphRange(QStringLiteral("2500"));
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        graph.graphRangeClick(range);
        benchmark::DoNotOptimize(graph.Series1->count());
    }
    if (graph.Series1->count() != 26)
        state.SkipWithError("the graph did not plot 26 points");
    graph.close();
}
BENCHMARK(BM_Graph2500)->Unit(benchmark::kMillisecond);

} // namespace
