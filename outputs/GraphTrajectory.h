#pragma once
// The trajectory graph: one quantity (path, velocity, energy, drop, time, drift)
// against range, for the main window's load (mode 1) or for two or three loads of the
// comparison (modes 2 and 3), one engine call per point.
//
//   opener (openForSingleLoad / openForComparison) --> iGraphMode, then show
//   FormShow: saved type and range of the mode --> menus, axes --> plot
//   type / range item --> WhichGraphType --> GraphSingle | GraphDouble | GraphTriple
//       --> inputs into the store --> GraphTrajectory: points (GraphSeries) --> series
//   FormClose: type and range saved for the mode
//
// Every plot, the one of a showing and every later one alike, reads the atmosphere
// dialog's air and wind anew, so that a re-plot draws what a graph opened afresh would
// draw, whatever a calculator left in the store meanwhile; its range axis names the
// range unit of that moment. Mode 1 plots the load, the firing angle and the title
// the main window's fields hold at each plot, with the drag table and range unit as
// they stand in the store. Modes 2 and 3 take nothing of the main window but its
// sight height; they fly each load, named by its legend entry as its slot reads at
// that plot, with the drag table the last comparison stored for its slot, or with the
// slot's list where no comparison computed it yet, and at the firing angle the main
// window last computed. Every plot leaves the store's engine inputs as it found them,
// so the main window's load (its drag table above all) stays its own.

#include "GraphSeries.h"
#include "ShotInputs.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TfrmGraphTrajectory;
}

class ChartValueMarks;
class QChart;
class QLineSeries;
class QCategoryAxis;
class QPainter;
class QRectF;

class TfrmGraphTrajectory : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmGraphTrajectory(QWidget* parent = nullptr);
    ~TfrmGraphTrajectory() override;

    QChart* chart() const;
    // Loads A, B and C of the comparison; Series1 alone in mode 1.
    QLineSeries* Series1 = nullptr;
    QLineSeries* Series2 = nullptr;
    QLineSeries* Series3 = nullptr;
    // The value marks of Series1 ("Show Graph Points?").
    ChartValueMarks* Series1Marks = nullptr;
    QCategoryAxis* leftAxis() const { return axisLeft_; }
    QCategoryAxis* bottomAxis() const { return axisBottom_; }

    // Points per series and the range step between them; 0 while no range is chosen.
    std::int32_t NoRow = 0;
    std::int32_t RangeI = 0;
    QString sGetPathToHelpPage;
    // The left axis' value format ("#", "#.0", "#.#0", "#.##0"), its tick labels'.
    QString leftAxisValueFormat;

    // The openers: the main window's graph menu and the comparison's graph items.
    void openForSingleLoad();
    void openForComparison(bool loadA, bool loadB, bool loadC);

    // The comparison's three load slots as its edits hold them when a graph is drawn;
    // the comparison window installs the source that reads them.
    struct ComparedLoad {
        QString bulletWeight;
        QString muzzleVelocity;
        QString ballisticCoefficient;
        QString description;
        QString dragTable; // the slot's drag table list ("G1" ...)
    };
    struct ComparedLoads {
        std::array<ComparedLoad, 3> loads;
        QString zeroRange;
    };
    void setComparedLoadsSource(std::function<ComparedLoads()> source);
    // "168gr Match Velocity: 2650fps  BC: 0.462"; a description that begins with the
    // weight ("168gr Match") is not given the weight again.
    static QString comparedSeriesTitle(const ComparedLoad& load);

    void FormShow();
    void FormClose();
    // Stores the window's size pair; never refuses.
    bool FormCloseQuery();

    // Every graph-type item and every range item runs one of these with its own row.
    void graphTypeClick(const GraphTypeItem& item);
    void graphRangeClick(const GraphRangeItem& item);
    void mnuYesClick();
    void mnuNoClick();
    void mnuPrintGraphClick();
    // The chart scaled into `page`, keeping its proportions: what printing puts on
    // the paper.
    void paintChart(QPainter& painter, const QRectF& page);
    void mnuSaveAsBitmapClick();
    void MenuItem1Click();
    void mnuNeedHelpClick();
    void mnuExitClick();

    void ClearSeriesGraph();
    void GraphRange();
    void WhichGraphType();
    void FormatGraphScale();
    void GraphSingle();
    void GraphDouble();
    void GraphTriple();
    // Plots series iGraphSeries from the inputs in the store.
    void GraphTrajectory();

    void GetFilePath();
    void Open(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A compared load's legend entry, kept whole: the legend shortens the name to the
    // chart's width each time that changes.
    struct LegendEntry {
        QString name;
        QString figures;
    };
    // The chart view is Chart1.
    const std::unique_ptr<Ui::TfrmGraphTrajectory> ui;

    void createChart();
    void connectHandlers();
    QLineSeries* seriesAt(int index) const;
    QAction* typeAction(const GraphTypeItem& item) const;
    QAction* rangeAction(const GraphRangeItem& item) const;
    void checkTypeItem(const GraphTypeItem* item);
    void checkRangeItem(const GraphRangeItem* item);
    void setLeftAxisValueFormat(const QString& format);
    void plotByMode();
    void plotComparedLoads(bool all);
    void rescaleAxes();
    void saveChartBitmap(const QString& path);
    void labelLegend(int chartWidth);

    QCategoryAxis* axisLeft_ = nullptr;
    QCategoryAxis* axisBottom_ = nullptr;
    std::function<ComparedLoads()> comparedLoads_;
    QString plotFailure_;
    std::array<std::optional<LegendEntry>, 3> legendEntries_;
};
