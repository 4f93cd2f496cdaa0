/*
 * A dialog for the default target and zero ranges in yards and metres and for the speed of a
 * moving target. Showing it restores its size, checks the radio button of the stored speed unit
 * and places the focus. OK and APPLY refuse ranges outside 1 to 1500, and OK also copies the
 * ranges of the main window's unit into its fields. Every close passes through closeEvent:
 * FormCloseQuery may keep the dialog open; otherwise FormClose stores the unit and the speed in
 * feet per second and recalculates the main window.
 */
#include "Settings.h"
#include "ui_Settings.h"

#include "InputChecks.h"
#include "MainWindow.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "Ballistics.h"
#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextNumber.h"
#include "Ui.h"

#include <QCloseEvent>

namespace {

constexpr std::int32_t kMaxDefaultRange = 1500;

// Pairs a unit code with a pointer to its radio button in the generated form, so that FormShow and
// selectedSpeedUnit share one table.
struct SpeedUnit {
    const char* code;
    QRadioButton* Ui::TfrmSettings::*button;
};

constexpr SpeedUnit kSpeedUnits[] = {
    {"1", &Ui::TfrmSettings::rdFps},
    {"2", &Ui::TfrmSettings::rdMph},
    {"3", &Ui::TfrmSettings::rdKph},
    {"4", &Ui::TfrmSettings::rdMetresec},
};

struct CloseCheck {
    QLineEdit* Ui::TfrmSettings::*edit;
    std::int32_t low;
    const char* what;
    const char* unit;
};

// The closing check in its order. A default target range of 0 passes here (not
// under APPLY).
constexpr CloseCheck kCloseChecks[] = {
    {&Ui::TfrmSettings::txtTargetRangeYards, 0, "Target Range", "yards"},
    {&Ui::TfrmSettings::txtTargetRangeMetres, 0, "Target Range", "metres"},
    {&Ui::TfrmSettings::txtZeroRangeYards, 1, "Zero Range", "yards"},
    {&Ui::TfrmSettings::txtZeroRangeMetres, 1, "Zero Range", "metres"},
};

// "Enter Target Range between 1 and 1500", and the same with the unit on closing.
QString defaultRangeRefusal(const char* what, std::int32_t low, const char* unit = "") {
    // The empty default unit gives the message without a unit, as the APPLY check shows it.
    return rangeRefusal(QLatin1String(what), low, kMaxDefaultRange, QLatin1String(unit));
}

} // namespace

std::optional<double> targetSpeedFeetPerSecond(const QString& unitCode, double speed) {
    if (unitCode == QLatin1String("1"))
        return speed;
    if (unitCode == QLatin1String("2"))
        return speed * kMphToFps;
    if (unitCode == QLatin1String("3"))
        return (speed / 1.6) * kMphToFps;
    if (unitCode == QLatin1String("4"))
        return speed * 3.28;
    // For this result, FormClose keeps the speed setting it had.
    return std::nullopt;
}

TfrmSettings::TfrmSettings(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmSettings>()) {
    setObjectName(QStringLiteral("frmSettings"));
    ui->setupUi(this);

    connectGuarded(ui->cmdOk, &QPushButton::clicked, this, &TfrmSettings::cmdOkClick);
    connectGuarded(ui->btnApply2, &QPushButton::clicked, this, &TfrmSettings::btnApply2Click);
}

TfrmSettings::~TfrmSettings() = default;

QString TfrmSettings::targetSpeedText() const {
    return ui->txtTargetSpeed->text();
}

QString TfrmSettings::defaultTargetRange(bool metres) const {
    return (metres ? ui->txtTargetRangeMetres : ui->txtTargetRangeYards)->text();
}

QString TfrmSettings::defaultZeroRange(bool metres) const {
    return (metres ? ui->txtZeroRangeMetres : ui->txtZeroRangeYards)->text();
}

void TfrmSettings::FormShow() {
    ShotStore& st = store();
    applySizePair(*this, st.WindowSizes[sizepair::Settings]);
    // A stored unit that matches no code leaves every button as it was.
    for (const SpeedUnit& unit : kSpeedUnits)
        if (st.sTargetSpeedUnits == QLatin1String(unit.code))
            ((*ui).*unit.button)->setChecked(true);

    if (windowRegistry().frmMainWindow->yardsChecked())
        ui->txtTargetRangeYards->setFocus();
    else
        ui->txtTargetRangeMetres->setFocus();
    // This is set after the range focus so that it wins. The flag is then cleared, so it holds for
    // this showing only.
    if (st.bTargetSpeedFocus)
        ui->txtTargetSpeed->setFocus();
    st.bTargetSpeedFocus = false;
}

bool TfrmSettings::rangesPass() {
    for (QLineEdit* edit : {ui->txtTargetRangeYards, ui->txtTargetRangeMetres}) {
        // The bounds here are 1 to 1500, so a range of 0 that closing lets through is refused. The
        // first failing edit ends the check with a single message.
        if (!wholeNumberWithin(edit->text(), 1, kMaxDefaultRange)) {
            uiService().showMessage(defaultRangeRefusal("Target Range", 1));
            return false;
        }
    }
    for (QLineEdit* edit : {ui->txtZeroRangeYards, ui->txtZeroRangeMetres}) {
        if (!wholeNumberWithin(edit->text(), 1, kMaxDefaultRange)) {
            uiService().showMessage(defaultRangeRefusal("Zero Range", 1));
            return false;
        }
    }
    return true;
}

void TfrmSettings::cmdOkClick() {
    const QString speed = ui->txtTargetSpeed->text();
    // Only an empty box or the exact text "0" becomes 10, and this happens even when the ranges
    // are refused next.
    if (speed.isEmpty() || speed == QLatin1String("0"))
        ui->txtTargetSpeed->setText(QStringLiteral("10"));
    if (!rangesPass())
        return;
    TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    using F = TfrmMainWindow::Field;
    // With neither unit checked, the ranges are not copied and the dialog only closes.
    if (main.metresChecked() || main.yardsChecked()) {
        const bool metres = main.metresChecked();
        main.setFieldText(F::TargetRange, defaultTargetRange(metres));
        main.setFieldText(F::ZeroRange, defaultZeroRange(metres));
    }
    // The close runs the closing check and FormClose, which recalculates the main window.
    close();
}

void TfrmSettings::btnApply2Click() {
    const QString speed = ui->txtTargetSpeed->text();
    if (speed.isEmpty() || speed == QLatin1String("0"))
        ui->txtTargetSpeed->setText(QStringLiteral("0"));
    if (!rangesPass())
        return;
    close();
}

bool TfrmSettings::FormCloseQuery() {
    // The size is stored before the checks, so it is kept even when the close is refused.
    storeSizePair(*this, store().WindowSizes[sizepair::Settings]);
    for (const CloseCheck& check : kCloseChecks) {
        QLineEdit* edit = (*ui).*check.edit;
        // The edits are checked in table order. The first failing one gets the message, with its
        // unit, and the focus.
        if (!wholeNumberWithin(edit->text(), check.low, kMaxDefaultRange)) {
            uiService().showMessage(defaultRangeRefusal(check.what, check.low, check.unit));
            edit->setFocus();
            return false;
        }
    }
    // The speed must be a whole number to close, although it is used as a decimal.
    const QString speed = ui->txtTargetSpeed->text();
    if (speed.isEmpty() || textnum::toInt(speed) == 0)
        ui->txtTargetSpeed->setText(QStringLiteral("0"));
    return true;
}

QString TfrmSettings::selectedSpeedUnit() const {
    for (const SpeedUnit& unit : kSpeedUnits)
        if (((*ui).*unit.button)->isChecked())
            return QLatin1String(unit.code);
    return store().sTargetSpeedUnits;
}

void TfrmSettings::FormClose() {
    ShotStore& st = store();
    // The unit is stored first because the conversion below reads it from the store.
    st.sTargetSpeedUnits = selectedSpeedUnit();
    const double speed = textnum::toFloat(ui->txtTargetSpeed->text());
    if (const auto fps = targetSpeedFeetPerSecond(st.sTargetSpeedUnits, speed))
        st.vTargetSpeedSetting = D(*fps);
    windowRegistry().frmMainWindow->btnQuarnClick();
}

void TfrmSettings::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows that the program makes run FormShow, not those the window system starts.
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}

void TfrmSettings::closeEvent(QCloseEvent* event) {
    // canClose starts false, so the dialog stays open unless the check runs through and permits
    // the close.
    bool canClose = false;
    guard([&] { canClose = FormCloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // The settings are taken even when the recalculation they start fails: its
    // message is shown and the dialog closes.
    guard([this] { FormClose(); });
    if (isVisible())
        QDialog::reject(); // ends a modal run without checking again
    event->accept();
}

void TfrmSettings::reject() {
    // This goes through closeEvent, so Escape gets the same check and the same settings as the
    // close box. closeEvent calls the base QDialog::reject, not this override, so the two never
    // call each other in turn.
    close();
}
