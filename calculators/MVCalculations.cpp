/*
 * Drives the muzzle-velocity window's two tabs. On the first tab, checkedReading tests the
 * chronograph entries in order, trueMuzzleVelocity corrects the reading at the store's altitude,
 * and the whole-number text is kept in Vm. On the second tab, FindMV runs findMVFromDrop with the
 * main ballistics calculation and keeps the found velocity in iNewVel. Each tab's result is a
 * CalculatorResult that its compute handler withdraws before it starts. Each apply handler acts
 * only while its result is current; it then writes the velocity into the load editor and closes
 * the window.
 */
#include "MVCalculations.h"

#include "CalculatorResult.h"
#include "NumberBox.h"
#include "TrueVelocity.h"
#include "VelocitySearches.h"

#include "AddEditLoad.h"
#include "InputChecks.h"
#include "UserDatabase.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "Ballistics.h"
#include "DataFolder.h"
#include "Guard.h"
#include "TextNumber.h"
#include "Ui.h"

#include "ui_MVCalculations.h"

#include <optional>

namespace {

// The load editor's fields that this window reads and writes, in one place at the end
// of this file.
struct LoadEditorFields {
    QString velocity;    // txtMV
    QString coefficient; // txtBC
};
LoadEditorFields readLoadEditor();
void writeLoadEditor(const QString& velocity);

// The box's typing limit and checkedReading's range test and message share these limits, so the
// two cannot disagree.
constexpr NumberBoxLimits kVelocityBox{kMinMuzzleVelocity, kMaxMuzzleVelocity};
// The distance is a whole number of 1 to 99 in the chosen unit; checkedReading refuses 0 and
// anything above 99.
constexpr NumberBoxLimits kDistanceBox{1, 99};

// The zero range and the measuring range of each item of cmbSelectZeroDrop.
struct RangePair {
    const char* item;
    std::int32_t zeroRange;
    std::int32_t targetRange;
};
constexpr RangePair kRangePairs[] = {
    {"25 and 50", 25, 50},
    {"50 and 100", 50, 100},
    {"100 and 200", 100, 200},
};

// Matches the combo's text to an item of kRangePairs. For example, "50 and 100" gives zero range
// 50 and target range 100. A text that matches no item falls back to the first pair, 25 and 50, so
// the search always gets a pair.
const RangePair& rangePair(const QString& item) {
    for (const RangePair& pair : kRangePairs)
        if (item == QLatin1String(pair.item))
            return pair;
    return kRangePairs[0];
}

// The first tab's entries, checked in their order: the first that fails shows its
// message, takes the focus and leaves nothing to compute. A text that is no number
// raises the platform's conversion message instead.
std::optional<ChronoReading> checkedReading(Ui::TfrmMVCalculations& form) {
    // Shows the message, moves the focus to the field and returns an empty reading, so each failed
    // check ends checkedReading in one statement.
    auto refuse = [](QLineEdit* field, const QString& message) {
        uiService().showMessage(message);
        field->setFocus();
        return std::optional<ChronoReading>();
    };
    // An empty box reads as 0. This lies below every lower limit here, so the field's own message
    // is shown instead of a conversion error.
    auto number = [](QLineEdit* field) {
        return field->text().isEmpty() ? 0.0 : textnum::toFloat(field->text());
    };

    ChronoReading reading{};
    const QString velocity = form.txtInstrumentalVelocity->text();
    // The velocity is read as a whole number; an empty box reads as 0 and gets the range message.
    reading.velocity = velocity.isEmpty() ? 0 : textnum::toInt(velocity);
    if (reading.velocity < kVelocityBox.low || reading.velocity > kVelocityBox.high)
        return refuse(form.txtInstrumentalVelocity,
                      rangeRefusal(QStringLiteral("Muzzle Velocity"), kVelocityBox.low,
                                   kVelocityBox.high, QStringLiteral("fps")));
    // Below the load's lowest coefficient the correction grows without bound (and
    // below 0 it turns negative): no velocity a load can have comes out.
    reading.coefficient = number(form.txtBallisticCoefficient);
    if (reading.coefficient < TfrmAddEditLoad::kMinBallisticCoefficient ||
        reading.coefficient > 9.999)
        return refuse(form.txtBallisticCoefficient,
                      QStringLiteral("Enter valid Ballistic Coefficient!"));
    // This message keeps its point in every locale, as it always has: rangeRefusal()
    // would write the locale's.
    reading.spacing = number(form.txtChronoScreenSpacing);
    // Both ends are inclusive: 30 passes and 0.05 is refused.
    if (reading.spacing < 0.1 || reading.spacing > 30)
        return refuse(form.txtChronoScreenSpacing,
                      QStringLiteral(
                          "Enter Chronograph Screen Spacing between 0.1 and 30 metres/yards/feet"));
    reading.distance = number(form.txtDistToChrono);
    // The box takes whole numbers up to its top: typed, only 0 lies outside its limits.
    if (reading.distance == 0 || reading.distance > kDistanceBox.high)
        return refuse(form.txtDistToChrono,
                      rangeRefusal(QStringLiteral("Distance to Chronograph"), kDistanceBox.low,
                                   kDistanceBox.high, QStringLiteral("metres/yards/feet")));

    // Yards wins over metres, and feet is taken when neither is checked, so the reading always has
    // a unit.
    reading.unit = form.rdYards->isChecked()    ? ChronoUnit::Yards
                   : form.rdMetres->isChecked() ? ChronoUnit::Metres
                                                : ChronoUnit::Feet;
    return reading;
}

} // namespace

TfrmMVCalculations::TfrmMVCalculations(QWidget* parent)
    : CalculatorWindow(sizepair::MVCalculations, parent),
      ui(std::make_unique<Ui::TfrmMVCalculations>()) {
    setObjectName(QStringLiteral("frmMVCalculations"));
    ui->setupUi(this);
    limitNumberBox(ui->txtInstrumentalVelocity, kVelocityBox);
    limitNumberBox(ui->txtDistToChrono, kDistanceBox);
    // The true-velocity result covers the apply button and the result label. It is tied to every
    // entry checkedReading reads, the three unit buttons included.
    trueVelocity = new CalculatorResult(this, ui->cmdApplyToMain, {ui->lblResult});
    trueVelocity->dependsOn({ui->txtInstrumentalVelocity, ui->txtBallisticCoefficient,
                             ui->txtChronoScreenSpacing, ui->txtDistToChrono, ui->rdFeet,
                             ui->rdYards, ui->rdMetres});
    // The drop result is tied to the drop box and the range-pair combo. The load editor's
    // coefficient, which FindMV also reads, is not among them.
    dropVelocity = new CalculatorResult(this, ui->btnApplyFoundMV, {ui->lblShowActualVelocity});
    dropVelocity->dependsOn({ui->txtdrop, ui->cmbSelectZeroDrop});
    connectHandlers();
}

TfrmMVCalculations::~TfrmMVCalculations() = default;

void TfrmMVCalculations::connectHandlers() {
    connectGuarded(ui->cmdCalculate, &QPushButton::clicked, this,
                   &TfrmMVCalculations::cmdCalculateClick);
    connectGuarded(ui->cmdApplyToMain, &QPushButton::clicked, this,
                   &TfrmMVCalculations::cmdApplyToMainClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this,
                   &TfrmMVCalculations::lblNeedHelpClick);
    connectGuarded(ui->btnFindMVDrop, &QPushButton::clicked, this,
                   &TfrmMVCalculations::btnFindMVDropClick);
    connectGuarded(ui->btnApplyFoundMV, &QPushButton::clicked, this,
                   &TfrmMVCalculations::lblApplyFoundMVClick);
    connectGuarded(ui->lblNeedHelpNow, &ClickableLabel::clicked, this,
                   &TfrmMVCalculations::lblNeedHelpNowClick);
}

// Every showing refills velocity and coefficient from the load editor and withdraws both results.
// This leaves nothing from an earlier opening, or from another load, to apply.
void TfrmMVCalculations::FormShow() {
    applyWindowSize();
    const LoadEditorFields load = readLoadEditor();
    ui->txtInstrumentalVelocity->setText(load.velocity);
    ui->txtBallisticCoefficient->setText(load.coefficient);
    trueVelocity->withdraw();
    dropVelocity->withdraw();
}

// Withdrawing before the checks means a refused entry leaves no earlier velocity behind that
// cmdApplyToMainClick could write.
void TfrmMVCalculations::cmdCalculateClick() {
    trueVelocity->withdraw();
    const std::optional<ChronoReading> reading = checkedReading(*ui);
    if (!reading)
        return;
    // The velocity is formatted to whole-number text before the range test. The tested text, the
    // shown text and the applied text are then the same.
    const QString velocity = textnum::format(trueMuzzleVelocity(*reading, store().vAltitude.num()),
                                             textnum::Pattern::Whole);
    // The result is for the load editor: one it would refuse is no result.
    if (!wholeNumberAccepted(velocity, kMinMuzzleVelocity, kMaxMuzzleVelocity)) {
        uiService().showMessage(
            QStringLiteral("True Muzzle Velocity of %1fps is out of range! (Between %2-%3fps)")
                .arg(velocity, textnum::toText(I(kMinMuzzleVelocity)),
                     textnum::toText(I(kMaxMuzzleVelocity))));
        return;
    }
    // Vm holds exactly the text that cmdApplyToMainClick later writes into the load editor.
    Vm = Tagged::text(velocity);
    ui->lblResult->setText(QStringLiteral("True Muzzle Velocity: ") + Vm.str() +
                           QStringLiteral("fps"));
    trueVelocity->present();
}

void TfrmMVCalculations::cmdApplyToMainClick() {
    if (!trueVelocity->isCurrent())
        return;
    const QString velocity = Vm.str();
    // Before the first calculation Vm is empty. An empty or zero text is never written into the
    // load editor.
    if (velocity.isEmpty() || textnum::toFloat(velocity) == 0)
        return;
    const QString message = QStringLiteral("True Muzzle Velocity of ") + velocity +
                            QStringLiteral("fps") + QStringLiteral(" applied to current Load.");
    writeLoadEditor(velocity);
    uiService().showMessage(message);
    close();
}

void TfrmMVCalculations::btnFindMVDropClick() {
    // Only these exact texts count as nothing. Another spelling of zero, such as "0.000" or "00",
    // goes on to FindMV.
    static const QStringList kNothing{QStringLiteral("0"),    QStringLiteral("0.0"),
                                      QStringLiteral("0.00"), QStringLiteral("-0"),
                                      QStringLiteral("-0.0"), QStringLiteral("-0.00")};
    // Withdrawn first, so a refused drop leaves no earlier found velocity to apply.
    dropVelocity->withdraw();
    const QString drop = ui->txtdrop->text();
    if (drop.isEmpty() || kNothing.contains(drop)) {
        uiService().showMessage(QStringLiteral("Bullet Drop Or Rise cannot be nothing!"));
        ui->txtdrop->setFocus();
        return;
    }
    FindMV();
}

void TfrmMVCalculations::FindMV() {
    // Both entries are checked before the search lends the store's ranges: a drop that
    // is no number or a coefficient the engine cannot fly with ends the handler here.
    const double drop = textnum::toFloat(ui->txtdrop->text());
    const QString coefficient = readLoadEditor().coefficient;
    // The comparison is written as not-greater-than-zero, so zero, negative values and a NaN are
    // all refused.
    if (coefficient.isEmpty() || !(textnum::toFloat(coefficient) > 0)) {
        uiService().showMessage(QStringLiteral("Enter valid Ballistic Coefficient!"));
        return;
    }
    const RangePair& pair = rangePair(ui->cmbSelectZeroDrop->currentText());

    // bResetAll stays true until the search succeeds. If the search finds nothing or throws,
    // lblApplyFoundMVClick still has nothing to apply.
    bResetAll = true;
    std::optional<std::int32_t> found;
    {
        // The busy cursor lives only for the search, so it is gone before any message appears.
        BusyCursor busy;
        found = findMVFromDrop({pair.zeroRange, pair.targetRange, drop, coefficient},
                               CalculateBallistics);
    }
    if (!found) {
        uiService().showMessage(QStringLiteral("Drop OR Rise number entered is invalid!"));
        return;
    }
    iNewVel = *found;
    bResetAll = false;
    ui->lblShowActualVelocity->setText(QStringLiteral("Actual Muzzle Velocity: ") +
                                       textnum::format(D(iNewVel), textnum::Pattern::Whole) +
                                       QStringLiteral(" fps"));
    dropVelocity->present();
}

// Both guards must pass: a successful search, and a result not withdrawn since by a change to the
// drop or the range pair.
void TfrmMVCalculations::lblApplyFoundMVClick() {
    if (bResetAll || !dropVelocity->isCurrent())
        return;
    const QString velocity = textnum::toText(D(iNewVel));
    writeLoadEditor(velocity);
    uiService().showMessage(QStringLiteral("Muzzle velocity of ") + velocity +
                            QStringLiteral("fps") + QStringLiteral(" applied to current load"));
    close();
}

void TfrmMVCalculations::GetFilePath() {
    sGetPathToHelpPage = dataFolder();
}

void TfrmMVCalculations::Open(const QString& path) {
    uiService().openPage(path);
}

// GetFilePath must run first, because Open joins the page name to sGetPathToHelpPage. This page
// covers the first tab.
void TfrmMVCalculations::lblNeedHelpClick() {
    GetFilePath();
    Open(sGetPathToHelpPage + QStringLiteral("true_mv.htm"));
}

// The second tab's help page, under the same data folder.
void TfrmMVCalculations::lblNeedHelpNowClick() {
    GetFilePath();
    Open(sGetPathToHelpPage + QStringLiteral("find_mv_drop_rise.htm"));
}

// The load editor's fields: the only place where this window touches them.
namespace {

// Takes the load editor's current field values through the window registry and keeps only the
// velocity and coefficient texts.
LoadEditorFields readLoadEditor() {
    const LoadRecord load = windowRegistry().frmAddEditLoad->fieldValues();
    return {load.mv, load.bc};
}

// Only the load editor's muzzle velocity is written; its coefficient is never changed from here.
void writeLoadEditor(const QString& velocity) {
    windowRegistry().frmAddEditLoad->setMuzzleVelocity(velocity);
}

} // namespace
