/*
 * A main window that draws the trajectory chart in the mode held in the store's iGraphMode. Mode 1
 * plots the main window's load; modes 2 and 3 plot the ticked compared loads, and mode 3 plots all
 * three. openForSingleLoad and openForComparison set the mode and show the window. FormShow then
 * restores that mode's saved type and range, checks the menu items, settles the left axis format
 * and calls plotByMode, which fills Series1 to Series3 through plotGraphPoints and rescales both
 * category axes. Type and range clicks clear the series and plot again through WhichGraphType.
 * Closing saves the size and writes the mode's type and range back into the store.
 */
#include "GraphTrajectory.h"
#include "ui_GraphTrajectory.h"

#include "MainWindowInputs.h"

#include "ChartValueMarks.h"

#include "DataFolder.h"
#include "DragTables.h"
#include "ElidedText.h"
#include "Guard.h"
#include "MainWindow.h"
#include "SizePair.h"
#include "TextFile.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "ShotStore.h"
#include "TextNumber.h"

#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QSaveFile>
#include <QShowEvent>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Colours of Series1, Series2 and Series3, in that order.
const QColor kSeriesColours[] = {QColor(0x05, 0xAF, 0xA8), QColor(0xF4, 0x12, 0x12),
                                 QColor(0xD5, 0xBE, 0x06)};
const QColor kTitleColour(0x0A, 0x0A, 0x0B);

// Qt Charts reads titles and legend entries as rich text; a load's own words are
// shown as typed.
QString chartText(const QString& text) {
    // A load description containing < or & then shows those characters as typed.
    return text.toHtmlEscaped();
}

void applyScale(QCategoryAxis& axis, const AxisScale& scale, const QString& valueFormat) {
    // Every old category is removed before the new scale's ticks are added.
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    // The start value is the low end the first category runs from.
    axis.setStartValue(scale.min);
    for (const auto& [value, label] : axisTicks(scale, valueFormat)) {
        // The axis reads an empty label as its start; a blank shows the same nothing
        // ("#" shows 0 as "").
        axis.append(label.isEmpty() ? QStringLiteral(" ") : label, value);
    }
    // The range is set after the categories so that it matches the new scale.
    axis.setRange(scale.min, scale.max);
}

// The saved type and range of each mode.
struct ModeSlots {
    QString* type;
    QString* range;
};

// Modes 1 to 3 each keep their own type and range. Any other mode saves and restores nothing.
std::optional<ModeSlots> modeSlots(std::int32_t mode) {
    ShotStore& st = store();
    switch (mode) {
    case 1:
        return ModeSlots{&st.sGraphTypeSingle, &st.sGraphRangeSingle};
    case 2:
        return ModeSlots{&st.sGraphTypeDouble, &st.sGraphRangeDouble};
    case 3:
        return ModeSlots{&st.sGraphTypeTriple, &st.sGraphRangeTriple};
    default:
        return std::nullopt;
    }
}

} // namespace

TfrmGraphTrajectory::TfrmGraphTrajectory(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmGraphTrajectory>()) {
    setObjectName(QStringLiteral("frmGraphTrajectory"));
    // setupUi must run before createChart, which reads ui->Chart1, and before connectHandlers,
    // which finds the menu actions by name.
    ui->setupUi(this);
    createChart();
    connectHandlers();
}

// Defined here, where the Ui class is complete, as the unique_ptr's destructor requires.
TfrmGraphTrajectory::~TfrmGraphTrajectory() = default;

void TfrmGraphTrajectory::createChart() {
    // The chart the view was made with: a chart handed over by setChart would leave
    // this one to nobody.
    QChart* c = ui->Chart1->chart();
    c->setBackgroundBrush(Qt::white);
    c->setBackgroundRoundness(3);
    c->setDropShadowEnabled(false);
    QFont titleFont = c->titleFont();
    titleFont.setPointSize(16);
    c->setTitleFont(titleFont);
    c->setTitleBrush(kTitleColour);
    c->legend()->setAlignment(Qt::AlignTop);

    // Category axes, so that each tick's label is the number in the graph's own
    // pattern, never in one with group separators.
    axisBottom_ = new QCategoryAxis;
    axisBottom_->setObjectName(QStringLiteral("BottomAxis"));
    axisLeft_ = new QCategoryAxis;
    axisLeft_->setObjectName(QStringLiteral("LeftAxis"));
    for (QCategoryAxis* axis : {axisBottom_, axisLeft_})
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c->addAxis(axisBottom_, Qt::AlignBottom);
    c->addAxis(axisLeft_, Qt::AlignLeft);

    QLineSeries** series[] = {&Series1, &Series2, &Series3};
    for (int i = 0; i < 3; ++i) {
        auto* s = new QLineSeries;
        s->setObjectName(QStringLiteral("Series%1").arg(i + 1));
        s->setColor(kSeriesColours[i]);
        // The series is added to the chart before attachAxis, which only works on a series the
        // chart already holds.
        c->addSeries(s);
        s->attachAxis(axisBottom_);
        s->attachAxis(axisLeft_);
        *series[i] = s;
    }
    ui->Chart1->setRenderHint(QPainter::Antialiasing);
    // Resizes of the chart view reach eventFilter, which fits the legend to the new width.
    ui->Chart1->installEventFilter(this);
    // Value marks exist only for Series1, the single-load plot.
    Series1Marks = new ChartValueMarks(c, Series1);
    // The format used until a type sets its own.
    setLeftAxisValueFormat(QStringLiteral("#.0"));
}

void TfrmGraphTrajectory::connectHandlers() {
    // The items live in static tables, so capturing them by reference stays valid for every later
    // click.
    for (const GraphTypeItem& item : graphTypes())
        connect(typeAction(item), &QAction::triggered, this,
                [this, &item] { guard([&] { graphTypeClick(item); }); });
    for (const GraphRangeItem& item : graphRanges())
        connect(rangeAction(item), &QAction::triggered, this,
                [this, &item] { guard([&] { graphRangeClick(item); }); });
    connectGuarded(ui->mnuYes, &QAction::triggered, this, &TfrmGraphTrajectory::mnuYesClick);
    connectGuarded(ui->mnuNo, &QAction::triggered, this, &TfrmGraphTrajectory::mnuNoClick);
    connectGuarded(ui->mnuPrintGraph, &QAction::triggered, this,
                   &TfrmGraphTrajectory::mnuPrintGraphClick);
    connectGuarded(ui->mnuSaveAsBitmap, &QAction::triggered, this,
                   &TfrmGraphTrajectory::mnuSaveAsBitmapClick);
    connectGuarded(ui->MenuItem1, &QAction::triggered, this, &TfrmGraphTrajectory::MenuItem1Click);
    connectGuarded(ui->mnuNeedHelp, &QAction::triggered, this,
                   &TfrmGraphTrajectory::mnuNeedHelpClick);
    connectGuarded(ui->mnuExit, &QAction::triggered, this, &TfrmGraphTrajectory::mnuExitClick);
}

QChart* TfrmGraphTrajectory::chart() const {
    return ui->Chart1->chart();
}

QLineSeries* TfrmGraphTrajectory::seriesAt(int index) const {
    switch (index) {
    case 0:
        return Series1;
    case 1:
        return Series2;
    case 2:
        return Series3;
    default:
        return nullptr;
    }
}

QAction* TfrmGraphTrajectory::typeAction(const GraphTypeItem& item) const {
    // The action is looked up by the object name held in the table's component field.
    return findChild<QAction*>(QLatin1String(item.component));
}

QAction* TfrmGraphTrajectory::rangeAction(const GraphRangeItem& item) const {
    return findChild<QAction*>(QLatin1String(item.component));
}

void TfrmGraphTrajectory::openForSingleLoad() {
    // Opened again in another mode: the showing in the old mode ends first, so that it
    // saves its choices into its own mode.
    if (isVisible())
        close();
    // The data-points menu and Series1's marks appear only in single-load mode.
    ui->mnuDataPoints->menuAction()->setVisible(true);
    Series1Marks->setVisible(true);
    // The mode is set before show(), because FormShow reads it.
    store().iGraphMode = 1;
    show();
    raise();
    activateWindow();
}

void TfrmGraphTrajectory::openForComparison(bool loadA, bool loadB, bool loadC) {
    if (isVisible())
        close();
    ShotStore& st = store();
    // All three ticked gives mode 3; any other combination gives mode 2.
    st.iGraphMode = loadA && loadB && loadC ? 3 : 2;
    st.bGraphLoadA = loadA;
    st.bGraphLoadB = loadB;
    st.bGraphLoadC = loadC;
    ui->mnuDataPoints->menuAction()->setVisible(false);
    Series1Marks->setVisible(false);
    show();
    raise();
    activateWindow();
}

void TfrmGraphTrajectory::setComparedLoadsSource(std::function<ComparedLoads()> source) {
    // Without a source, modes 2 and 3 plot no loads.
    comparedLoads_ = std::move(source);
}

namespace {

// "168gr Match": a load's own name mostly begins with its weight ("168gr Match Factory
// Load"), which is then not given again.
QString comparedLoadName(const TfrmGraphTrajectory::ComparedLoad& load) {
    const QString weight = load.bulletWeight + QStringLiteral("gr");
    // The check ignores case, so "168GR Match" is kept whole. An empty weight leaves the prefix
    // "gr ".
    if (!load.bulletWeight.isEmpty() && load.description.startsWith(weight, Qt::CaseInsensitive))
        return load.description;
    return weight + QLatin1Char(' ') + load.description;
}

// "Velocity: 2650fps  BC: 0.462"
QString comparedLoadFigures(const TfrmGraphTrajectory::ComparedLoad& load) {
    // Two spaces separate "fps" from "BC".
    return QStringLiteral("Velocity: ") + load.muzzleVelocity + QStringLiteral("fps ") +
           QStringLiteral(" BC: ") + load.ballisticCoefficient;
}

} // namespace

QString TfrmGraphTrajectory::comparedSeriesTitle(const ComparedLoad& load) {
    // Gives the one-line series name. labelLegend later replaces the legend text with the name and
    // figures on two lines.
    return comparedLoadName(load) + QLatin1Char(' ') + comparedLoadFigures(load);
}

void TfrmGraphTrajectory::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shows from the window system, such as a restore, leave the plot as it is; only show()
    // replots.
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}

bool TfrmGraphTrajectory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Chart1 && event->type() == QEvent::Resize) {
        const int width = static_cast<QResizeEvent*>(event)->size().width();
        guard([this, width] { labelLegend(width); });
    }
    // The event is passed on, not consumed.
    return QMainWindow::eventFilter(watched, event);
}

void TfrmGraphTrajectory::labelLegend(int chartWidth) {
    const auto entries = static_cast<int>(
        std::count_if(legendEntries_.begin(), legendEntries_.end(),
                      [](const std::optional<LegendEntry>& e) { return e.has_value(); }));
    // With no entries, as in single-load mode, the legend keeps its labels.
    if (entries == 0)
        return;
    QLegend& legend = *chart()->legend();
    const QFontMetrics metrics(legend.font());
    // The legend shares the chart's width between the entries; each entry's key and
    // its margins take about two lines' height of it.
    const QMarginsF margins = chart()->margins();
    const double legendWidth = chartWidth - margins.left() - margins.right();
    // For example, a chart 900 wide with margins of 10 leaves 880 for two entries, 440 each. With
    // a line height of 16 and an average character of 7, 401 remains for the name.
    const int nameWidth =
        static_cast<int>(legendWidth / entries) - 2 * metrics.height() - metrics.averageCharWidth();
    for (int i = 0; i < 3; ++i) {
        const std::optional<LegendEntry>& entry = legendEntries_[static_cast<std::size_t>(i)];
        if (!entry)
            continue;
        // The figures go under the name, which is shortened, never they.
        const QString name =
            elidedLines(entry->name, legend.font(), nameWidth, 1, false).lines.join(QString());
        // Both parts are escaped, and the <br> puts the figures on a second line.
        for (QLegendMarker* marker : legend.markers(seriesAt(i)))
            marker->setLabel(chartText(name) + QStringLiteral("<br>") + chartText(entry->figures));
    }
}

void TfrmGraphTrajectory::closeEvent(QCloseEvent* event) {
    // The size is saved before FormClose clears the series. The close is always accepted.
    guard([this] { FormCloseQuery(); });
    guard([this] { FormClose(); });
    event->accept();
}

void TfrmGraphTrajectory::FormShow() {
    ShotStore& st = store();
    // True while the window is shown; FormClose sets it back to false.
    st.bGraphMode = true;
    applySizePair(*this, st.WindowSizes[sizepair::GraphTrajectory]);
    centreOnScreen(*this);

    // Clearing the checks first means an unknown saved item leaves nothing checked.
    checkTypeItem(nullptr);
    checkRangeItem(nullptr);
    // Data points are switched on again at every show.
    ui->mnuYes->setChecked(true);
    ui->mnuNo->setChecked(false);

    if (const std::optional<ModeSlots> saved = modeSlots(st.iGraphMode)) {
        st.sGraphType = *saved->type;
        st.sGraphRange = *saved->range;
    }
    const GraphTypeItem* type = findGraphType(st.sGraphType);
    const GraphRangeItem* range = findGraphRange(st.sGraphRange);
    checkTypeItem(type);
    checkRangeItem(range);
    // An unknown saved range draws nothing until the user chooses one.
    RangeI = range ? range->step : 0;
    NoRow = range ? range->points : 0;
    // An unknown type keeps the previous axis title and format.
    if (type) {
        axisLeft_->setTitleText(QLatin1String(type->axisTitle));
        setLeftAxisValueFormat(QLatin1String(type->baseFormat));
    }
    // This narrows the type's base format for the range setting.
    FormatGraphScale();

    QChart* c = chart();
    const std::array<QLineSeries*, 3> series{Series1, Series2, Series3};
    if (st.iGraphMode == 1) {
        // The title is the plot's: it names the load that each plot reads.
        c->legend()->hide();
    } else if (st.iGraphMode == 2 || st.iGraphMode == 3) {
        c->setTitle(QString());
        c->legend()->show();
        // Mode 3 shows every marker whatever the ticks say.
        const bool all = st.iGraphMode == 3;
        const std::array<bool, 3> ticked{all || st.bGraphLoadA, all || st.bGraphLoadB,
                                         all || st.bGraphLoadC};
        // The entries' texts are the plot's: they name the loads that each plot reads.
        for (int i = 0; i < 3; ++i)
            for (QLegendMarker* marker : c->legend()->markers(series[i]))
                marker->setVisible(ticked[i]);
    }
    plotByMode();
}

bool TfrmGraphTrajectory::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::GraphTrajectory]);
    return true;
}

void TfrmGraphTrajectory::FormClose() {
    ShotStore& st = store();
    st.bGraphMode = false;
    st.bRecalcOnActivate = true;
    // The series are emptied, and every marker is made visible again, so the next show starts from
    // a clean chart.
    for (QLineSeries* s : {Series1, Series2, Series3}) {
        s->clear();
        for (QLegendMarker* marker : chart()->legend()->markers(s))
            marker->setVisible(true);
    }
    // This mirrors FormShow: the current type and range go back to the mode's own slots.
    if (const std::optional<ModeSlots> saved = modeSlots(st.iGraphMode)) {
        *saved->type = st.sGraphType;
        *saved->range = st.sGraphRange;
    }
}

void TfrmGraphTrajectory::checkTypeItem(const GraphTypeItem* item) {
    // Only the given item ends up checked; nullptr unchecks them all.
    for (const GraphTypeItem& t : graphTypes())
        typeAction(t)->setChecked(&t == item);
}

void TfrmGraphTrajectory::checkRangeItem(const GraphRangeItem* item) {
    for (const GraphRangeItem& r : graphRanges())
        rangeAction(r)->setChecked(&r == item);
}

void TfrmGraphTrajectory::setLeftAxisValueFormat(const QString& format) {
    // The format only takes effect at the next rescaleAxes.
    leftAxisValueFormat = format;
}

void TfrmGraphTrajectory::graphTypeClick(const GraphTypeItem& item) {
    store().sGraphType = QLatin1String(item.type);
    setLeftAxisValueFormat(QLatin1String(item.baseFormat));
    // The series are cleared before the plot, because GraphTrajectory appends to a series'
    // existing points.
    ClearSeriesGraph();
    checkTypeItem(&item);
    WhichGraphType();
}

void TfrmGraphTrajectory::graphRangeClick(const GraphRangeItem& item) {
    RangeI = item.step;
    NoRow = item.points;
    ClearSeriesGraph();
    // Checking the item before GraphRange lets GraphRange find it and store its text in
    // sGraphRange.
    checkRangeItem(&item);
    GraphRange();
    WhichGraphType();
}

void TfrmGraphTrajectory::GraphRange() {
    // The first checked item wins. With none checked, nothing changes.
    for (const GraphRangeItem& r : graphRanges()) {
        if (rangeAction(r)->isChecked()) {
            RangeI = r.step;
            NoRow = r.points;
            store().sGraphRange = QLatin1String(r.text);
            return;
        }
    }
}

void TfrmGraphTrajectory::WhichGraphType() {
    if (const GraphTypeItem* type = findGraphType(store().sGraphType))
        axisLeft_->setTitleText(QLatin1String(type->axisTitle));
    FormatGraphScale();
    plotByMode();
}

void TfrmGraphTrajectory::FormatGraphScale() {
    // A step and point count matching no range, such as the 0 and 0 of an unknown saved range,
    // keep the current format.
    if (const std::optional<QString> format = graphValueFormat(RangeI, NoRow, store().sGraphType))
        setLeftAxisValueFormat(*format);
}

void TfrmGraphTrajectory::plotByMode() {
    // Cleared so that only this plot's first failure is shown.
    plotFailure_.clear();
    // Held for the whole plot, up to the message.
    const BorrowedEngineInputs borrowed;
    const ShotStore& st = store();
    // The ranges are flown in the unit the store holds now, which the axis names.
    axisBottom_->setTitleText(QStringLiteral("Range (") + st.sRangeUnitName + QLatin1Char(')'));
    switch (st.iGraphMode) {
    case 1:
        GraphSingle();
        break;
    case 2:
        GraphDouble();
        break;
    case 3:
        GraphTriple();
        break;
    default:
        break;
    }
    // Rescaling runs once, after every series is filled.
    rescaleAxes();
    if (!plotFailure_.isEmpty())
        uiService().showMessage(plotFailure_);
}

void TfrmGraphTrajectory::GraphSingle() {
    // A load that cannot be read is named by no title.
    chart()->setTitle(QString());
    const MainShotInputs shot = captureMainShot();
    // Writes the main window's inputs into the store for the engine.
    shot.apply();
    chart()->setTitle(chartText(shot.loadDescription));
    // Slot 0 draws on Series1.
    store().iGraphSeries = 0;
    GraphTrajectory();
}

void TfrmGraphTrajectory::GraphDouble() {
    plotComparedLoads(false);
}

void TfrmGraphTrajectory::GraphTriple() {
    plotComparedLoads(true);
}

void TfrmGraphTrajectory::plotComparedLoads(bool all) {
    if (!comparedLoads_)
        return; // no comparison to read
    // The compared loads fly in the air and wind the comparison takes.
    captureAtmosphere().apply();
    ShotStore& st = store();
    const ComparedLoads compared = comparedLoads_();
    const std::array<bool, 3> ticked{all || st.bGraphLoadA, all || st.bGraphLoadB,
                                     all || st.bGraphLoadC};
    const std::array<std::int32_t, 3> drags{st.iCompareDragA, st.iCompareDragB, st.iCompareDragC};
    // Every ticked load is named before any is flown, so that a load the plot cannot
    // read leaves no entry naming an earlier load of its slot.
    for (int i = 0; i < 3; ++i) {
        std::optional<LegendEntry>& entry = legendEntries_[static_cast<std::size_t>(i)];
        entry.reset();
        if (!ticked[i])
            continue;
        const ComparedLoad& load = compared.loads[static_cast<std::size_t>(i)];
        seriesAt(i)->setName(chartText(comparedSeriesTitle(load)));
        entry = LegendEntry{comparedLoadName(load), comparedLoadFigures(load)};
    }
    // The legend is fitted at the view's current width once the entries are set.
    labelLegend(ui->Chart1->width());
    for (int i = 0; i < 3; ++i) {
        if (!ticked[i])
            continue;
        const ComparedLoad& load = compared.loads[static_cast<std::size_t>(i)];
        // This selects the series that GraphTrajectory appends to.
        st.iGraphSeries = i;
        st.iMuzzleVelocity = textnum::toInt(load.muzzleVelocity);
        st.vBallisticCoefficient = D(textnum::toFloat(load.ballisticCoefficient));
        st.iZeroRange = textnum::toInt(compared.zeroRange);
        st.iBulletWeight = textnum::toInt(load.bulletWeight);
        // Every compared load uses the main window's sight height.
        st.vSightHeight = D(textnum::toFloat(
            windowRegistry().frmMainWindow->fieldText(TfrmMainWindow::Field::SightHeight)));
        // Code 0 flies practically without drag: a slot no comparison computed yet
        // takes the table its list shows.
        std::int32_t drag = drags[static_cast<std::size_t>(i)];
        if (drag == 0)
            drag = dragTableCode(load.dragTable).value_or(0);
        st.iDragFunction = drag;
        GraphTrajectory();
    }
}

void TfrmGraphTrajectory::GraphTrajectory() {
    ShotStore& st = store();
    QLineSeries* series = seriesAt(st.iGraphSeries);
    // A slot outside 0 to 2 plots nothing.
    if (!series)
        return;
    GraphRun run;
    {
        // The busy cursor covers only the engine calls.
        BusyCursor busy;
        run = plotGraphPoints(st.sGraphType, RangeI, NoRow);
    }
    // One change of the series instead of one per point.
    series->replace(series->points() + run.points);
    // Only the first failure of a plot is kept.
    if (!run.failure.isEmpty() && plotFailure_.isEmpty())
        plotFailure_ = run.failure;
}

void TfrmGraphTrajectory::ClearSeriesGraph() {
    Series3->clear();
    const std::int32_t mode = store().iGraphMode;
    Series1->clear();
    // Series1 and Series3 are always cleared; Series2 only in modes 2 and 3.
    if (mode == 2 || mode == 3)
        Series2->clear();
}

// Both axes follow the data: ranges from the muzzle to the last range plotted, values
// to the ticks at or just beyond the lowest and the highest.
void TfrmGraphTrajectory::rescaleAxes() {
    // The extremes start inverted, so the first point sets all four.
    double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
    double minY = minX, maxY = maxX;
    bool any = false;
    for (QLineSeries* s : {Series1, Series2, Series3}) {
        for (const QPointF& p : s->points()) {
            any = true;
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    }
    // With no points the axes keep their previous scale.
    if (!any)
        return;
    // Format "0" gives whole-number range labels at a resolution of 1.
    applyScale(*axisBottom_, rangeAxisScale(minX, maxX), QStringLiteral("0"));
    applyScale(*axisLeft_, valueAxisScale(minY, maxY, leftAxisValueFormat), leftAxisValueFormat);
}

void TfrmGraphTrajectory::mnuYesClick() {
    ui->mnuYes->setChecked(true);
    ui->mnuNo->setChecked(false);
    // Marks change only while the data-points menu is shown, that is, in single-load mode.
    if (ui->mnuDataPoints->menuAction()->isVisible())
        Series1Marks->setVisible(true);
}

void TfrmGraphTrajectory::mnuNoClick() {
    ui->mnuNo->setChecked(true);
    ui->mnuYes->setChecked(false);
    if (ui->mnuDataPoints->menuAction()->isVisible())
        Series1Marks->setVisible(false);
}

void TfrmGraphTrajectory::mnuPrintGraphClick() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog, and again after it, so the page is landscape whatever was chosen
    // there.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!uiService().choosePrinter(printer, this))
        return;
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        throw QuarnError(QStringLiteral("The graph could not be printed: the printer could not "
                                        "be started."));
    // The page is given in device pixels from its top-left corner.
    paintChart(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
    // A failure either in finishing the painter or in the printer's state raises an error.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw QuarnError(QStringLiteral("The graph could not be printed."));
}

void TfrmGraphTrajectory::paintChart(QPainter& painter, const QRectF& page) {
    // The whole view is drawn, scaled to the page with its aspect ratio kept.
    ui->Chart1->render(&painter, page, ui->Chart1->viewport()->rect(), Qt::KeepAspectRatio);
}

void TfrmGraphTrajectory::mnuSaveAsBitmapClick() {
    const QString path =
        uiService().saveFileName(QString(), QString(), QStringLiteral("Bitmap File (*.BMP)"),
                                 QString()); // the name is written as typed
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // A white background is set before the grab.
    chart()->setBackgroundBrush(Qt::white);
    saveChartBitmap(path);
}

void TfrmGraphTrajectory::saveChartBitmap(const QString& path) {
    const QImage image = ui->Chart1->grab().toImage();
    // QSaveFile writes to a temporary file, so the target stays as it was until commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreateFile(path, file.errorString());
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image) || !file.flush()) {
        // The writer's own error is reported when it has one; otherwise the file's error is used.
        const QString reason = writer.error() != QImageWriter::UnknownError ? writer.errorString()
                                                                            : file.errorString();
        file.cancelWriting();
        throw cannotCreateFile(path, reason);
    }
    if (!file.commit())
        throw cannotCreateFile(path, file.errorString());
    // What is on the disk now must read back as the chart's picture.
    QImageReader check(path, "bmp");
    // Only the image size is compared.
    if (check.size() != image.size())
        throw cannotCreateFile(path, QStringLiteral("The saved file cannot be read back."));
}

void TfrmGraphTrajectory::MenuItem1Click() {
    // Copies a grab of the chart view as a pixmap.
    QGuiApplication::clipboard()->setPixmap(ui->Chart1->grab());
    uiService().showMessage(QStringLiteral("Trajectory chart copied to clipboard!"));
}

void TfrmGraphTrajectory::mnuNeedHelpClick() {
    // The help path comes from sGetPathToHelpPage, so it must be set first.
    GetFilePath();
    Open(sGetPathToHelpPage + QStringLiteral("graph_trj.htm"));
}

void TfrmGraphTrajectory::mnuExitClick() {
    close();
}

void TfrmGraphTrajectory::GetFilePath() {
    sGetPathToHelpPage = dataFolder();
}

void TfrmGraphTrajectory::Open(const QString& path) {
    uiService().openPage(path);
}
