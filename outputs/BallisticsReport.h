#pragma once
// The ballistic report: the main window's load tabulated from the muzzle out to a
// chosen range at a chosen step, on screen and as an HTML page.
//
//   FormShow, range / unit item, APPLY, Reset, PRINT PREVIEW --> GenerateReport:
//       main window + atmosphere now --> store --> rows (ReportTable) --> grid
//       rows + the same moment's texts --> load and increment lines, page lines (ReportPage)
//   PRINT PREVIEW, Save Report --> page lines --> file (UTF-8, BOM, LF, QSaveFile)
//
// Every generation reads the gun, the load and the air anew, exactly as a showing does,
// so the title, the page's header and the table always name one shot, whatever another
// window left in the store meanwhile. The drag table and the range unit are the
// store's as they stand: the report never writes them.

#include "ReportPage.h"

#include <QMainWindow>

#include <array>
#include <memory>

namespace Ui {
class TfrmBallisticReport;
}

class QCheckBox;

class TfrmBallisticReport : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmBallisticReport(QWidget* parent = nullptr);
    ~TfrmBallisticReport() override;

    // Range step and row count (muzzle row included); 0 until a range item has run.
    std::int32_t RangeI = 0;
    std::int32_t NoRow = 0;
    QString sUnitsToDisplay; // "(Yards)" or "(Metres)"
    QString sShowWindDrift = QStringLiteral("(Inches)");
    // Shown data columns (ReportColumn order; RANGE always shown) and page sections.
    std::array<bool, kReportColumnCount> bColumns{true, true, true, true, true, true, true, true};
    std::array<bool, kReportSectionCount> bSections{true, true, true, true};
    double dReportScale = 1.0;
    QString sSetScaleBallReport;
    // The page as last generated, one line per piece.
    QStringList memoSaveReport;

    void FormShow();
    // Stores the window's size pair; never refuses.
    bool FormCloseQuery();
    void InitialBallisticReportConditions();
    void GenerateReport();

    // Every item of "Range Increment" runs this with its own row of the range table.
    void rangeItemClick(const ReportRangeItem& item);
    // Runs the range item stored as `storedName`; false (and nothing generated) for a
    // name that is none of the 38.
    bool runStoredRangeItem(const QString& storedName);

    void mnuInchesWDClick();
    void mnuClicksWDClick();
    void mnuMOAWDClick();
    void mnuMILSWDClick();
    void mnuClicksClick();
    void mnuMOAClick();
    void mnuMilsClick();

    void btnApplyCustomLookClick();
    void btnResetClick();
    void rdLargeClick();
    void rdMediumClick();
    void rdSmallClick();
    void btnPrintPreviewClick();
    void mnuPrintReportClick();
    void mnuSaveToFileClick();
    void mnuhelpClick();
    void btnCloseClick();
    void mnuExitClick();

    void GetFilePath();
    void Open(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const std::unique_ptr<Ui::TfrmBallisticReport> ui;

    void FormCreate();
    void connectHandlers();
    std::array<QCheckBox*, kReportColumnCount> columnBoxes() const;
    std::array<QCheckBox*, kReportSectionCount> sectionBoxes() const;
    void hideCheckedColumnsAndSections();
    void setColumnShown(int column, bool shown);

    void setDriftUnit(const QString& unit);
    void setZeroAdjustUnit(const QString& unit);
    void showDriftUnitChecks(const QString& unit);
    void showZeroAdjustUnitChecks(const QString& unit);

    ReportPageTexts capturePageTexts() const;
    void setGridHeaders();
    void fillGrid(const std::vector<ReportRow>& rows);
    void writePage(const QString& path) const;

    // The range item of the rows, whose increment line each generation writes.
    const ReportRangeItem* rangeItem_ = nullptr;
};
