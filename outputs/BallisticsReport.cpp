#include "BallisticsReport.h"
#include "ui_BallisticsReport.h"

#include "MainWindowInputs.h"

#include "AtmosphericConditions.h"
#include "DataFolder.h"
#include "Guard.h"
#include "MainWindow.h"
#include "SightCorrections.h"
#include "SizePair.h"
#include "TextFile.h"
#include "Ui.h"
#include "WindDirections.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "ShotStore.h"

#include <QCloseEvent>
#include <QShowEvent>

#include <optional>

namespace {

// Checks the item of `unit` and unchecks the others; items and units pair up in order.
void checkUnitItem(std::span<QAction* const> items, std::span<const ReportUnit> units,
                   const QString& unit) {
    for (std::size_t i = 0; i < items.size() && i < units.size(); ++i)
        items[i]->setChecked(unit == QLatin1String(units[i].unit));
}

} // namespace

TfrmBallisticReport::TfrmBallisticReport(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmBallisticReport>()) {
    setObjectName(QStringLiteral("frmBallisticReport"));
    ui->setupUi(this);
    FormCreate();
    connectHandlers();
}

TfrmBallisticReport::~TfrmBallisticReport() = default;

void TfrmBallisticReport::FormCreate() {
    // The scroll bars stay shown, so that the columns never shift when rows come and go.
    ui->Ballisticreportgrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui->Ballisticreportgrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setGridHeaders();
}

void TfrmBallisticReport::connectHandlers() {
    // One handler for the 38 range items, each with its own row of the table.
    for (const ReportRangeItem& item : reportRangeItems()) {
        auto* action = findChild<QAction*>(QLatin1String(item.component));
        connect(action, &QAction::triggered, this,
                [this, &item] { guard([&] { rangeItemClick(item); }); });
    }
    connectGuarded(ui->mnuInchesWD, &QAction::triggered, this,
                   &TfrmBallisticReport::mnuInchesWDClick);
    connectGuarded(ui->mnuClicksWD, &QAction::triggered, this,
                   &TfrmBallisticReport::mnuClicksWDClick);
    connectGuarded(ui->mnuMOAWD, &QAction::triggered, this, &TfrmBallisticReport::mnuMOAWDClick);
    connectGuarded(ui->mnuMILSWD, &QAction::triggered, this, &TfrmBallisticReport::mnuMILSWDClick);
    connectGuarded(ui->mnuClicks, &QAction::triggered, this, &TfrmBallisticReport::mnuClicksClick);
    connectGuarded(ui->mnuMOA, &QAction::triggered, this, &TfrmBallisticReport::mnuMOAClick);
    connectGuarded(ui->mnuMils, &QAction::triggered, this, &TfrmBallisticReport::mnuMilsClick);

    connectGuarded(ui->btnApplyCustomLook, &QPushButton::clicked, this,
                   &TfrmBallisticReport::btnApplyCustomLookClick);
    connectGuarded(ui->btnReset, &QPushButton::clicked, this, &TfrmBallisticReport::btnResetClick);
    connectGuarded(ui->rdLarge, &QRadioButton::clicked, this, &TfrmBallisticReport::rdLargeClick);
    connectGuarded(ui->rdMedium, &QRadioButton::clicked, this, &TfrmBallisticReport::rdMediumClick);
    connectGuarded(ui->rdSmall, &QRadioButton::clicked, this, &TfrmBallisticReport::rdSmallClick);
    connectGuarded(ui->btnPrintPreview, &QPushButton::clicked, this,
                   &TfrmBallisticReport::btnPrintPreviewClick);
    connectGuarded(ui->mnuPrintReport, &QAction::triggered, this,
                   &TfrmBallisticReport::mnuPrintReportClick);
    connectGuarded(ui->mnuSaveToFile, &QAction::triggered, this,
                   &TfrmBallisticReport::mnuSaveToFileClick);
    connectGuarded(ui->mnuhelp, &QAction::triggered, this, &TfrmBallisticReport::mnuhelpClick);
    connectGuarded(ui->btnClose, &QPushButton::clicked, this, &TfrmBallisticReport::btnCloseClick);
    connectGuarded(ui->mnuExit, &QAction::triggered, this, &TfrmBallisticReport::mnuExitClick);
}

void TfrmBallisticReport::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window coming back from the dock is not a new showing.
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}

void TfrmBallisticReport::closeEvent(QCloseEvent* event) {
    guard([this] { FormCloseQuery(); });
    event->accept();
}

void TfrmBallisticReport::FormShow() {
    ShotStore& st = store();
    applySizePair(*this, st.WindowSizes[sizepair::BallisticReport]);
    centreOnScreen(*this);
    InitialBallisticReportConditions();
    hideCheckedColumnsAndSections();
    dReportScale = 1.0;
    ui->rdLarge->setChecked(true);
    showDriftUnitChecks(st.sReportDriftUnit);
    showZeroAdjustUnitChecks(st.sReportZeroAdjUnit);
    // A range item's generation writes the load line with the rows it heads; a showing
    // without one has no rows, and the line names the main window's load.
    if (!runStoredRangeItem(st.sReportRangeMenu))
        ui->lblShowLoadDes->setText(
            windowRegistry().frmMainWindow->fieldText(TfrmMainWindow::Field::LoadDescription));
}

bool TfrmBallisticReport::FormCloseQuery() {
    storeSizePair(*this, store().WindowSizes[sizepair::BallisticReport]);
    return true;
}

std::array<QCheckBox*, kReportColumnCount> TfrmBallisticReport::columnBoxes() const {
    return {nullptr,     ui->chkVelocity, ui->chkEnergy, ui->chkPath,
            ui->chkDrop, ui->chkDrift,    ui->chkTime,   ui->chkZeroAdj};
}

std::array<QCheckBox*, kReportSectionCount> TfrmBallisticReport::sectionBoxes() const {
    return {ui->chkGunDetails, ui->chkBulletDetails, ui->chkAtmospheric, ui->chkOptimum};
}

void TfrmBallisticReport::InitialBallisticReportConditions() {
    bSections.fill(true);
    for (int c = 0; c < kReportColumnCount; ++c)
        setColumnShown(c, true);
}

void TfrmBallisticReport::hideCheckedColumnsAndSections() {
    const auto columns = columnBoxes();
    for (int c = VelocityColumn; c < kReportColumnCount; ++c)
        if (columns[c]->isChecked())
            setColumnShown(c, false);
    const auto sections = sectionBoxes();
    for (int s = 0; s < kReportSectionCount; ++s)
        if (sections[s]->isChecked())
            bSections[s] = false;
}

void TfrmBallisticReport::setColumnShown(int column, bool shown) {
    bColumns[column] = shown;
    ui->Ballisticreportgrid->setColumnHidden(column, !shown);
}

void TfrmBallisticReport::rangeItemClick(const ReportRangeItem& item) {
    rangeItem_ = &item;
    RangeI = item.step;
    NoRow = item.rowCount();
    store().sReportRangeMenu = QString::fromLatin1(item.storedName);
    GenerateReport();
}

bool TfrmBallisticReport::runStoredRangeItem(const QString& storedName) {
    const ReportRangeItem* item = findReportRangeItem(storedName);
    if (!item)
        return false;
    rangeItemClick(*item);
    return true;
}

void TfrmBallisticReport::showDriftUnitChecks(const QString& unit) {
    const std::optional<QString> line = driftUnitLine(unit);
    if (!line)
        return;
    sShowWindDrift = *line;
    // In the order of reportDriftUnits().
    const std::array<QAction*, 4> items{ui->mnuInchesWD, ui->mnuClicksWD, ui->mnuMOAWD,
                                        ui->mnuMILSWD};
    checkUnitItem(items, reportDriftUnits(), unit);
}

void TfrmBallisticReport::showZeroAdjustUnitChecks(const QString& unit) {
    const std::optional<QString> line = zeroAdjustUnitLine(unit);
    if (!line)
        return;
    store().sReportZeroAdjLabel = *line;
    // In the order of reportZeroAdjustUnits().
    const std::array<QAction*, 3> items{ui->mnuClicks, ui->mnuMOA, ui->mnuMils};
    checkUnitItem(items, reportZeroAdjustUnits(), unit);
}

void TfrmBallisticReport::setDriftUnit(const QString& unit) {
    store().sReportDriftUnit = unit;
    showDriftUnitChecks(unit);
    GenerateReport();
}

void TfrmBallisticReport::setZeroAdjustUnit(const QString& unit) {
    store().sReportZeroAdjUnit = unit;
    showZeroAdjustUnitChecks(unit);
    GenerateReport();
}

void TfrmBallisticReport::mnuInchesWDClick() {
    setDriftUnit(QStringLiteral("inches"));
}
void TfrmBallisticReport::mnuClicksWDClick() {
    setDriftUnit(QStringLiteral("clicks"));
}
void TfrmBallisticReport::mnuMOAWDClick() {
    setDriftUnit(QStringLiteral("MOA"));
}
void TfrmBallisticReport::mnuMILSWDClick() {
    setDriftUnit(QStringLiteral("MILS"));
}
void TfrmBallisticReport::mnuClicksClick() {
    setZeroAdjustUnit(QStringLiteral("clicks"));
}
void TfrmBallisticReport::mnuMOAClick() {
    setZeroAdjustUnit(QStringLiteral("MOA"));
}
void TfrmBallisticReport::mnuMilsClick() {
    setZeroAdjustUnit(QStringLiteral("MILS"));
}

// The page names the gun, the bullet and the conditions as they are when it is
// generated, like the rows it carries.
ReportPageTexts TfrmBallisticReport::capturePageTexts() const {
    using F = TfrmMainWindow::Field;
    using A = TfrmAtmosphere::Field;
    const TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    const TfrmAtmosphere& atmosphere = *windowRegistry().frmAtmosphere;
    const ShotStore& st = store();
    ReportPageTexts t;
    t.gunCaption = main.windowTitle();
    t.manufacturer = main.fieldText(F::Manufacturer);
    t.bulletStyleWeight = main.fieldText(F::BulletStyleWeight);
    t.ballisticCoefficient = main.fieldText(F::BallisticCoefficient);
    t.muzzleVelocity = main.fieldText(F::MuzzleVelocity);
    t.dragFunction = st.iDragFunction;
    t.caseType = st.sCaseType;
    t.primerType = st.sPrimerType;
    t.powderType = st.sPowderType;
    t.powderCharge = st.sPowderCharge;
    t.altitude = atmosphere.fieldText(A::Altitude);
    t.windSpeed = atmosphere.fieldText(A::WindSpeed);
    // The direction the rows fly in: the dialog's edit, applied or not.
    const WindDirectionWords direction = windDirectionWords(atmosphere.fieldText(A::WindDirection));
    t.windDirection = direction.description + direction.suffix;
    t.humidity = atmosphere.fieldText(A::Humidity);
    t.pressure = atmosphere.fieldText(A::Pressure);
    t.temperature = atmosphere.fieldText(A::Temperature);
    t.optimumSights = st.sOptimumSights;
    t.optimumPBR = st.sOptimumPBR;
    return t;
}

void TfrmBallisticReport::setGridHeaders() {
    // A fresh user state may hold no label; its figures are then in MOA.
    const QString zeroAdjLabel = store().sReportZeroAdjLabel.isEmpty()
                                     ? QStringLiteral("(MOA)")
                                     : store().sReportZeroAdjLabel;
    ui->Ballisticreportgrid->setHorizontalHeaderLabels({
        QStringLiteral("RANGE\n") + sUnitsToDisplay,
        QStringLiteral("VELOCITY\n(FPS)"),
        QStringLiteral("ENERGY\n(FT-LBS)"),
        QStringLiteral("PATH\n(Inches)"),
        QStringLiteral("DROP\n(Inches)"),
        QStringLiteral("DRIFT\n") + sShowWindDrift,
        QStringLiteral("TOF\n(Sec)"),
        QStringLiteral("ZERO ADJ\n") + zeroAdjLabel,
    });
}

void TfrmBallisticReport::GenerateReport() {
    // Gun, load and air are read together at every generation, as a showing reads
    // them, so that the title, the page's header and the table name one shot: the one
    // that closing and reopening the window would show. Before anything changes: a
    // main window that cannot be read leaves the grid and the page as they were.
    const MainShotInputs shot = captureMainShot();
    ShotStore& st = store();
    // The placeholder goes into the store before the page's texts are taken from it,
    // so the first page of a run reads as every later one does.
    if (bSections[OptimumSection] && st.sOptimumSights.isEmpty())
        st.sOptimumSights = QStringLiteral("None Calculated");
    const ReportPageTexts pageTexts = capturePageTexts();
    QString failure;
    {
        BusyCursor busy;
        memoSaveReport.clear();
        shot.apply();
        // The load line and the increment line head the rows of this generation, so
        // they name its load and its range unit; a generation that cannot read the main
        // window leaves them over the rows they head.
        ui->lblShowLoadDes->setText(shot.loadDescription);
        if (rangeItem_)
            ui->lblShowIncrement->setText(incrementLabel(*rangeItem_, st.sRangeUnitName));
        if (const std::optional<Number> clicks = scopeClickValue(st.sScopePrecision))
            st.vClickValue = *clicks;
        sUnitsToDisplay = windowRegistry().frmMainWindow->yardsChecked()
                              ? QStringLiteral("(Yards)")
                              : QStringLiteral("(Metres)");
        sSetScaleBallReport = scaleRule(dReportScale);
        setGridHeaders();

        const ReportRun run = runReport(
            {RangeI, NoRow, st.sReportDriftUnit, st.sReportZeroAdjUnit, usableClickValue()});
        fillGrid(run.rows);

        ReportPageLayout layout;
        layout.sections = bSections;
        layout.columns = bColumns;
        layout.scaleRule = sSetScaleBallReport;
        layout.unitsToDisplay = sUnitsToDisplay;
        layout.driftUnitLine = sShowWindDrift;
        layout.zeroAdjustLabel = st.sReportZeroAdjLabel;
        memoSaveReport = reportPage(pageTexts, layout, run.rows);
        failure = run.failure;
    }
    if (!failure.isEmpty())
        uiService().showMessage(failure);
}

void TfrmBallisticReport::fillGrid(const std::vector<ReportRow>& rows) {
    QTableWidget* grid = ui->Ballisticreportgrid;
    grid->setUpdatesEnabled(false);
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < kReportColumnCount; ++c) {
            if (!bColumns[c])
                continue;
            QTableWidgetItem* cell = grid->item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignCenter);
                grid->setItem(r, c, cell);
            }
            cell->setText(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
    }
    grid->setUpdatesEnabled(true);
}

void TfrmBallisticReport::btnApplyCustomLookClick() {
    InitialBallisticReportConditions();
    hideCheckedColumnsAndSections();
    GenerateReport();
}

void TfrmBallisticReport::btnResetClick() {
    for (QCheckBox* box : columnBoxes())
        if (box)
            box->setChecked(false);
    for (QCheckBox* box : sectionBoxes())
        box->setChecked(false);
    InitialBallisticReportConditions();
    GenerateReport();
}

void TfrmBallisticReport::rdLargeClick() {
    dReportScale = 1.0;
}
void TfrmBallisticReport::rdMediumClick() {
    dReportScale = 0.75;
}
void TfrmBallisticReport::rdSmallClick() {
    dReportScale = 0.5;
}

void TfrmBallisticReport::writePage(const QString& path) const {
    writeTextLines(path, memoSaveReport);
}

void TfrmBallisticReport::btnPrintPreviewClick() {
    GenerateReport();
    mnuPrintReportClick();
}

void TfrmBallisticReport::mnuPrintReportClick() {
    GetFilePath();
    const QString path = store().sDataPath + QStringLiteral("brprintpreview.htm");
    // A page that could not be written completely is never opened.
    writePage(path);
    Open(path);
}

void TfrmBallisticReport::mnuSaveToFileClick() {
    const QString ending = QStringLiteral("html");
    const QString chosen =
        uiService().saveFileName(QStringLiteral("Save Ballistics Report to HTML File..."),
                                 QString(), QStringLiteral("HTML File (*.html)"), ending);
    if (chosen.isEmpty())
        return;
    // A name typed without an ending would not open in a browser. The dialog has
    // added it already and asked about that file; the same rule adds nothing twice.
    writePage(withDefaultSuffix(chosen, ending));
    uiService().showMessage(QStringLiteral("Ballistic Report Saved!"));
}

void TfrmBallisticReport::mnuhelpClick() {
    GetFilePath();
    Open(store().sDataPath + QStringLiteral("ballistics_report.htm"));
}

void TfrmBallisticReport::btnCloseClick() {
    close();
}
void TfrmBallisticReport::mnuExitClick() {
    close();
}

void TfrmBallisticReport::GetFilePath() {
    store().sDataPath = dataFolder();
}

void TfrmBallisticReport::Open(const QString& path) {
    uiService().openPage(path);
}
