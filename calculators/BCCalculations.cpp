/*
 * Runs two ballistic-coefficient calculators and sends their results to the load editor. One
 * converts a coefficient between drag tables at a given muzzle velocity. The other uses the engine
 * to search for the coefficient that slows a bullet from one velocity to another over a distance.
 * Each result is held by a CalculatorResult, which is withdrawn at the start of a new run and
 * presented only after a successful one; the apply handlers return early unless it is current. The
 * load editor's fields are read and written only through readLoadEditor and writeLoadEditor at the
 * end of the file.
 */
#include "BCCalculations.h"

#include "CalculatorResult.h"
#include "DragFunctions.h"
#include "NumberBox.h"
#include "VelocitySearches.h"

#include "AddEditLoad.h"
#include "InputChecks.h"
#include "UserDatabase.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "Ballistics.h"
#include "DataFolder.h"
#include "DragTables.h"
#include "Errors.h"
#include "Guard.h"
#include "ShotStore.h"
#include "TextNumber.h"
#include "Ui.h"

#include "ui_BCCalculations.h"

#include <optional>

namespace {

// The load editor's fields that this window reads and writes, in one place at the end
// of this file.
struct LoadEditorFields {
    QString velocity;    // txtMV
    QString coefficient; // txtBC
    QString weight;      // txtBW
    QString dragTable;   // the selected item of cmbDragF
};
LoadEditorFields readLoadEditor();
void writeLoadEditor(const QString& coefficient, const std::optional<QString>& dragTable);

// The limits of the number boxes.
constexpr NumberBoxLimits kVelocityBox{kMinMuzzleVelocity, kMaxMuzzleVelocity};
// The distance box of the two-velocity search accepts values from 1 to 1500.
constexpr NumberBoxLimits kDistanceBox{1, 1500};

} // namespace

TfrmBCCalculations::TfrmBCCalculations(QWidget* parent)
    : CalculatorWindow(sizepair::BCCalculations, parent),
      ui(std::make_unique<Ui::TfrmBCCalculations>()) {
    setObjectName(QStringLiteral("frmBCCalculations"));
    ui->setupUi(this);
    limitNumberBox(ui->txtMuzzVel, kVelocityBox);
    limitNumberBox(ui->txtVelDist1, kVelocityBox);
    limitNumberBox(ui->txtVelDist2, kVelocityBox);
    limitNumberBox(ui->txtDistBMV, kDistanceBox);
    // Ties btnUseBC and the two result labels to one result, so present and withdraw act on all of
    // them together.
    conversion = new CalculatorResult(this, ui->btnUseBC, {ui->lblNewBC, ui->lblConvBC});
    conversion->dependsOn({ui->txtBCtoConvert, ui->txtMuzzVel, ui->cmbSelectDragF, ui->cmbToBC});
    foundBC = new CalculatorResult(this, ui->btnApplyBC, {ui->lblCalcBC});
    foundBC->dependsOn({ui->txtVelDist1, ui->txtVelDist2, ui->txtDistBMV});
    connectHandlers();
}

TfrmBCCalculations::~TfrmBCCalculations() = default;

void TfrmBCCalculations::connectHandlers() {
    connectGuarded(ui->btnConvert, &QPushButton::clicked, this,
                   &TfrmBCCalculations::btnConvertClick);
    connectGuarded(ui->btnUseBC, &QPushButton::clicked, this, &TfrmBCCalculations::btnUseBCClick);
    connectGuarded(ui->btnCalcBC, &QPushButton::clicked, this, &TfrmBCCalculations::btnCalcBCClick);
    connectGuarded(ui->btnApplyBC, &QPushButton::clicked, this,
                   &TfrmBCCalculations::lblApplyBCClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this,
                   &TfrmBCCalculations::lblNeedHelpClick);
    connectGuarded(ui->lblNeedHelp1, &ClickableLabel::clicked, this,
                   &TfrmBCCalculations::lblNeedHelp1Click);
}

void TfrmBCCalculations::FormShow() {
    applyWindowSize();
    const LoadEditorFields load = readLoadEditor();
    ui->txtBCtoConvert->setText(load.coefficient);
    ui->txtMuzzVel->setText(load.velocity);
    // Both velocity boxes start from the load's muzzle velocity, and an empty load velocity gives
    // 4500 for the first box.
    ui->txtVelDist1->setText(load.velocity);
    if (ui->txtVelDist1->text().isEmpty())
        ui->txtVelDist1->setText(QStringLiteral("4500"));
    ui->txtDistBMV->setText(QStringLiteral("50"));
    // Results from an earlier showing are withdrawn, so the apply buttons do nothing until a new
    // run succeeds.
    foundBC->withdraw();
    conversion->withdraw();
    ui->lblsUnits->setText(QStringLiteral("( ") + store().sRangeUnitName + QStringLiteral(" )"));
}

void TfrmBCCalculations::btnConvertClick() {
    conversion->withdraw();
    const QString coefficientText = ui->txtBCtoConvert->text();
    // An empty box counts as 0, which the check below refuses like any value under 0.001.
    const double coefficient = coefficientText.isEmpty() ? 0 : textnum::toFloat(coefficientText);
    auto refuseCoefficient = [this] {
        uiService().showMessage(QStringLiteral("Ballistic Coefficient invalid or out of range!"));
        ui->txtBCtoConvert->setFocus();
    };
    if (coefficient < 0.001) {
        refuseCoefficient();
        return;
    }
    const QString velocityText = ui->txtMuzzVel->text();
    const std::int32_t velocity = velocityText.isEmpty() ? 0 : textnum::toInt(velocityText);
    // The same kVelocityBox limits as the number boxes apply here, so an empty box (0) is refused
    // as well.
    if (velocity < kVelocityBox.low || velocity > kVelocityBox.high) {
        uiService().showMessage(QStringLiteral(
            "Muzzle Velocity entered invalid or out of range! (Between 300-4500fps)"));
        ui->txtMuzzVel->setFocus();
        return;
    }

    const QString from = ui->cmbSelectDragF->currentText();
    const QString to = ui->cmbToBC->currentText();
    QString converted;
    try {
        // Converts from the table named in the first combo box to the one in the second at this
        // velocity, and returns the result as text.
        converted = convertBallisticCoefficient(coefficient, velocity, from, to);
    } catch (const NumberError&) {
        // A coefficient so large that the converted one leaves the range of the
        // numbers (1e308) is out of range like one below 0.001.
        refuseCoefficient();
        return;
    }

    ui->lblNewBC->setText(from + QStringLiteral(" BC: ") + coefficientText +
                          QStringLiteral(" converted to ") + to + QStringLiteral(" BC:"));
    // The converted text is parsed and formatted again before it is shown.
    ui->lblConvBC->setText(textnum::toText(D(textnum::toFloat(converted))));
    conversion->present();
}

void TfrmBCCalculations::btnUseBCClick() {
    // Acts only on a conversion presented since the last withdraw; otherwise the click does
    // nothing.
    if (!conversion->isCurrent())
        return;
    // A conversion can leave the coefficients a bullet has (10 in G1 is about 5 in G7):
    // the load editor would only refuse it on saving.
    const QString converted = store().vConvertedBC.str();
    if (!TfrmAddEditLoad::acceptsBallisticCoefficient(converted)) {
        uiService().showMessage(TfrmAddEditLoad::ballisticCoefficientRefusal());
        ui->txtBCtoConvert->setFocus();
        return;
    }
    const QString to = ui->cmbToBC->currentText();
    // Writes the coefficient and sets the editor's drag table to the target table of the
    // conversion.
    writeLoadEditor(converted, to);
    uiService().showMessage(
        QStringLiteral("Converted BC applied to current load - Drag Table set to ") + to);
    close();
}

void TfrmBCCalculations::btnCalcBCClick() {
    foundBC->withdraw();
    CalcBC();
}

void TfrmBCCalculations::CalcBC() {
    // Everything the search needs is read first, so that a box holding no number ends
    // the handler before the store's ranges are lent to the search.
    BCSearch search{};
    search.velocity1 = numberBoxValue(ui->txtVelDist1, kVelocityBox);
    search.velocity2 = numberBoxValue(ui->txtVelDist2, kVelocityBox);
    search.distance = numberBoxValue(ui->txtDistBMV, kDistanceBox);
    const LoadEditorFields load = readLoadEditor();
    // When the load editor has no weight, the search uses 50.
    search.bulletWeight = load.weight.isEmpty() ? 50 : textnum::toInt(load.weight);
    // The drag table of the search is the one selected in the load editor, turned into its code.
    search.dragFunction = dragTableCode(load.dragTable);

    std::optional<Number> found;
    {
        BusyCursor busy;
        // The busy cursor lasts only as long as the search, and its scope ends before any message
        // box is shown.
        found = findBCFromVelocities(search, CalculateBallistics);
    }
    // An empty result means the search found no coefficient for these velocities, and the user is
    // told the velocities are invalid.
    if (!found) {
        uiService().showMessage(QStringLiteral("Velocities invalid!"));
        return;
    }
    ui->lblCalcBC->setText(QStringLiteral("BC calculated based on 2 velocities: ") +
                           textnum::toText(*found));
    foundBC->present();
}

void TfrmBCCalculations::lblApplyBCClick() {
    if (!foundBC->isCurrent())
        return;
    // The value applied is the store's vBallisticCoefficient, not the text of lblCalcBC.
    const QString coefficient = store().vBallisticCoefficient.str();
    // No drag table is passed, so the editor keeps the table it already has.
    writeLoadEditor(coefficient, std::nullopt);
    uiService().showMessage(QStringLiteral("Calculated BC of ") + coefficient +
                            QStringLiteral(" applied to current load"));
    close();
}

void TfrmBCCalculations::GetFilePath() {
    // Help pages are looked up in the data folder, and the page name is appended by each caller.
    sGetPathToHelpPage = dataFolder();
}

void TfrmBCCalculations::Open(const QString& path) {
    uiService().openPage(path);
}

void TfrmBCCalculations::lblNeedHelpClick() {
    GetFilePath();
    Open(sGetPathToHelpPage + QStringLiteral("convert_calc_bc.htm"));
}

void TfrmBCCalculations::lblNeedHelp1Click() {
    GetFilePath();
    Open(sGetPathToHelpPage + QStringLiteral("find_bc_2v.htm"));
}

// The load editor's fields: the only place where this window touches them.
namespace {

LoadEditorFields readLoadEditor() {
    // Takes all the editor's field values as one LoadRecord and keeps the four that this window
    // uses.
    const LoadRecord load = windowRegistry().frmAddEditLoad->fieldValues();
    return {load.mv, load.bc, load.bw, load.dragf};
}

// The drag table is left as it is when none is given.
void writeLoadEditor(const QString& coefficient, const std::optional<QString>& dragTable) {
    TfrmAddEditLoad& editor = *windowRegistry().frmAddEditLoad;
    // The coefficient is always written; the drag table is written only when the caller gives one.
    editor.setBallisticCoefficient(coefficient);
    if (dragTable)
        editor.setDragTable(*dragTable);
}

} // namespace
