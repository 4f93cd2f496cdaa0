/*
 * Runs the atmospheric conditions dialog from one table, kChecks, whose rows drive the range
 * checks, the refusal messages, fieldText and the silent inputAccepted. Each row reaches its edit
 * through a member pointer into the generated form. APPLY checks every row in table order, sends
 * the wind texts to the main window, recalculates there when it is visible, copies the six edits
 * into the store, emits conditionsApplied and closes. The close box and Escape pass the same
 * checks and save the window size. Showing the dialog restores that size and highlights the arrow
 * matching the typed direction.
 */
#include "AtmosphericConditions.h"
#include "ui_AtmosphericConditions.h"

#include "InputChecks.h"
#include "MainWindow.h"
#include "Pictures.h"
#include "WindDirections.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "DataFolder.h"
#include "Guard.h"
#include "ShotStore.h"
#include "SizePair.h"
#include "TextNumber.h"
#include "Ui.h"

#include <QCloseEvent>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// One input rule: the edit, its Field, whether its text is read as a decimal or a whole number,
// and inclusive limits that both the test and its refusal message use.
struct ConditionCheck {
    QLineEdit* Ui::TfrmAtmosphere::*edit;
    TfrmAtmosphere::Field field;
    bool decimal;
    double low;
    double high;
    // The refusal: "Enter " + what + " between " + low + " and " + high + the unit.
    const char* what;
    const char* unit;
};

// The order of the checks: the first failing input is the one reported.
constexpr ConditionCheck kChecks[] = {
    {&Ui::TfrmAtmosphere::txtAltitude, TfrmAtmosphere::Field::Altitude, false, 0, 25000, "Altitude",
     "feet"},
    {&Ui::TfrmAtmosphere::txtTemperature, TfrmAtmosphere::Field::Temperature, false, 0, 150,
     "Temperature", "degrees fahrenheit"},
    {&Ui::TfrmAtmosphere::txtwindspeed, TfrmAtmosphere::Field::WindSpeed, false, 0, 63,
     "Wind speed", "Mph"},
    {&Ui::TfrmAtmosphere::txtHumidity, TfrmAtmosphere::Field::Humidity, false, 0, 100, "Humidity",
     ""},
    {&Ui::TfrmAtmosphere::txtpressure, TfrmAtmosphere::Field::Pressure, true, 10, 36, "pressure",
     "In Hg"},
    {&Ui::TfrmAtmosphere::txtWindDirection, TfrmAtmosphere::Field::WindDirection, false, 0, 359,
     "Wind Direction in Degrees", ""},
};

// Every field has its row.
const ConditionCheck& checkOf(TfrmAtmosphere::Field field) {
    // The result of find_if is dereferenced without a check, so a Field value with no row in
    // kChecks would read past the end of the table.
    return *std::find_if(std::begin(kChecks), std::end(kChecks),
                         [field](const ConditionCheck& check) { return check.field == field; });
}

// Runs one check; a failure shows its message and focuses its edit. A text that is
// not a number at all raises the platform's conversion message instead.
bool passes(const ConditionCheck& check, Ui::TfrmAtmosphere& form) {
    QLineEdit* edit = form.*check.edit;
    const QString text = edit->text();
    // An empty edit fails here without any conversion, so it gets the range refusal rather than a
    // conversion error.
    bool ok = !text.isEmpty();
    if (ok) {
        const double value =
            check.decimal ? textnum::toFloat(text) : static_cast<double>(textnum::toInt(text));
        // Both limits are inclusive: for wind direction, 0 and 359 pass and 360 fails.
        ok = value >= check.low && value <= check.high;
    }
    if (!ok) {
        uiService().showMessage(rangeRefusal(QLatin1String(check.what), check.low, check.high,
                                             QLatin1String(check.unit)));
        edit->setFocus();
    }
    return ok;
}

// Barometric pressure of the standard atmosphere at an altitude in feet, in inches of
// mercury.
double pressureAtAltitude(double feet) {
    // At 0 feet this gives 29.921. At 5000 feet, 1 - 0.0343765 = 0.9656235; raised to 5.2559 that
    // is about 0.832, so the result is about 24.90 inHg.
    return 29.921 * std::pow(1 - 0.0000068753 * feet, 5.2559);
}

} // namespace

TfrmAtmosphere::TfrmAtmosphere(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAtmosphere>()) {
    setObjectName(QStringLiteral("frmAtmosphere"));
    ui->setupUi(this);
    // Adds the maximise and close buttons to the flags the dialog already has, rather than
    // replacing them.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->imgWDSelect->setPixmap(compassRosePixmap(110));
    connectHandlers();
}

TfrmAtmosphere::~TfrmAtmosphere() = default;

QString TfrmAtmosphere::fieldText(Field field) const {
    // The edit is found through the field's kChecks row, so fieldText reads the same edit that the
    // check for that field tests.
    return ((*ui).*checkOf(field).edit)->text();
}

void TfrmAtmosphere::connectHandlers() {
    connectGuarded(ui->cmdAcceptConditions, &QPushButton::clicked, this,
                   &TfrmAtmosphere::cmdAcceptConditionsClick);
    connectGuarded(ui->cmdSetStandard, &QPushButton::clicked, this,
                   &TfrmAtmosphere::cmdSetStandardClick);
    connectGuarded(ui->btnAdjustPressureAL, &QPushButton::clicked, this,
                   &TfrmAtmosphere::btnAdjustPressureALClick);
    connectGuarded(ui->imgNorth, &ClickableLabel::clicked, this, &TfrmAtmosphere::imgNorthClick);
    connectGuarded(ui->imgNE, &ClickableLabel::clicked, this, &TfrmAtmosphere::imgNEClick);
    connectGuarded(ui->imgEast, &ClickableLabel::clicked, this, &TfrmAtmosphere::imgEastClick);
    connectGuarded(ui->imgSE, &ClickableLabel::clicked, this, &TfrmAtmosphere::imgSEClick);
    connectGuarded(ui->imgSouth, &ClickableLabel::clicked, this, &TfrmAtmosphere::imgSouthClick);
    connectGuarded(ui->imgSW, &ClickableLabel::clicked, this, &TfrmAtmosphere::imgSWClick);
    connectGuarded(ui->imgWest, &ClickableLabel::clicked, this, &TfrmAtmosphere::imgWestClick);
    connectGuarded(ui->imgNW, &ClickableLabel::clicked, this, &TfrmAtmosphere::imgNWClick);
    connectGuarded(ui->Label4, &ClickableLabel::clicked, this, &TfrmAtmosphere::Label4Click);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this,
                   &TfrmAtmosphere::lblNeedHelpClick);
}

bool TfrmAtmosphere::checkInputs() {
    for (const ConditionCheck& check : kChecks)
        if (!passes(check, *ui))
            return false;
    return true;
}

bool TfrmAtmosphere::checkAltitude() {
    // kChecks[0] is the altitude row, so reordering the table changes what this checks.
    return passes(kChecks[0], *ui);
}

bool TfrmAtmosphere::inputAccepted(Field field, const QString& text) {
    const ConditionCheck& check = checkOf(field);
    // The int casts are exact because every whole-number row has integral limits.
    return check.decimal ? decimalAccepted(text, check.low, check.high)
                         : wholeNumberAccepted(text, static_cast<std::int32_t>(check.low),
                                               static_cast<std::int32_t>(check.high));
}

void TfrmAtmosphere::cmdAcceptConditionsClick() {
    if (!checkInputs())
        return;
    // The registry must already hold the main window. Its wind display is updated even while it is
    // hidden, but only a visible main window recalculates.
    TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    main.updateWindDisplay(ui->txtWindDirection->text(), ui->txtwindspeed->text());
    if (main.isVisible())
        main.btnQuarnClick();

    ShotStore& st = store();
    st.vTemperature = I(textnum::toInt(ui->txtTemperature->text()));
    st.vAltitude = I(textnum::toInt(ui->txtAltitude->text()));
    st.vHumidity = I(textnum::toInt(ui->txtHumidity->text()));
    st.vWindSpeed = I(textnum::toInt(ui->txtwindspeed->text()));
    st.vPressure = D(textnum::toFloat(ui->txtpressure->text()));
    st.iWindDirection = textnum::toInt(ui->txtWindDirection->text());
    emit conditionsApplied();
    // close() goes through closeEvent, which runs checkInputs once more and saves the window size
    // before the dialog ends.
    close();
}

void TfrmAtmosphere::cmdSetStandardClick() {
    ui->txtTemperature->setText(QStringLiteral("59"));
    ui->txtAltitude->setText(QStringLiteral("0"));
    ui->txtpressure->setText(QStringLiteral("29.92"));
    ui->txtHumidity->setText(QStringLiteral("0"));
    ui->txtwindspeed->setText(QStringLiteral("5"));
    ui->txtWindDirection->setText(QStringLiteral("90"));
    // Selecting preset 2 rewrites the direction edit with that preset's direction text, replacing
    // the 90 set above, and reloads every arrow picture.
    imgEastClick();
}

void TfrmAtmosphere::btnAdjustPressureALClick() {
    if (!checkAltitude())
        return;
    const QString altitude = ui->txtAltitude->text();
    // The value is rounded to two decimals by the Fixed2 pattern, then parsed back and written
    // with toText. The edit and the message therefore both carry the rounded figure in the form
    // toText writes.
    const QString rounded = textnum::format(D(pressureAtAltitude(textnum::toFloat(altitude))),
                                            textnum::Pattern::Fixed2);
    const QString pressure = textnum::toText(D(textnum::toFloat(rounded)));
    ui->txtpressure->setText(pressure);
    uiService().showMessage(QStringLiteral("Barometric pressure corrected to ") + pressure +
                            QStringLiteral(" at ") + altitude + QStringLiteral(" feet"));
    ui->txtAltitude->setFocus();
}

void TfrmAtmosphere::loadArrowPictures(int selectedIndex) {
    int index = 0;
    for (const WindPreset& preset : windPresets()) {
        // Each preset names its arrow label by object name, and the findChild result is used
        // unchecked, so every arrowName must exist in the form.
        auto* arrow = findChild<QLabel*>(QLatin1String(preset.arrowName));
        // A selectedIndex of -1 matches no preset, so every arrow gets its plain picture.
        const char* picture = index == selectedIndex ? preset.selectedPicture : preset.picture;
        if (!loadPicture(*arrow, sPathToGraphics + QLatin1String(picture)))
            clearPicture(*arrow);
        ++index;
    }
}

void TfrmAtmosphere::selectArrow(int index) {
    // The data folder is read first because loadArrowPictures builds its paths from
    // sPathToGraphics.
    sPathToGraphics = dataFolder();
    ui->txtWindDirection->setText(QLatin1String(windPresets()[index].directionText));
    loadArrowPictures(index);
}

void TfrmAtmosphere::imgNorthClick() {
    selectArrow(0);
}
void TfrmAtmosphere::imgNEClick() {
    selectArrow(1);
}
void TfrmAtmosphere::imgEastClick() {
    selectArrow(2);
}
void TfrmAtmosphere::imgSEClick() {
    selectArrow(3);
}
void TfrmAtmosphere::imgSouthClick() {
    selectArrow(4);
}
void TfrmAtmosphere::imgSWClick() {
    selectArrow(5);
}
void TfrmAtmosphere::imgWestClick() {
    selectArrow(6);
}
void TfrmAtmosphere::imgNWClick() {
    selectArrow(7);
}

void TfrmAtmosphere::FormShow() {
    // Restores the size that FormCloseQuery saved under the Atmosphere pair.
    applySizePair(*this, store().WindowSizes[sizepair::Atmosphere]);
    sPathToGraphics = dataFolder();
    int selected = -1;
    if (const WindPreset* preset = findWindPreset(ui->txtWindDirection->text()))
        selected = static_cast<int>(preset - windPresets().data());
    loadArrowPictures(selected);
}

bool TfrmAtmosphere::FormCloseQuery() {
    // A failing check shows its message and keeps the dialog open; the size is saved only when all
    // six inputs pass.
    if (!checkInputs())
        return false;
    storeSizePair(*this, store().WindowSizes[sizepair::Atmosphere]);
    return true;
}

void TfrmAtmosphere::GetFilePath() {
    sGetPathToTarget = dataFolder();
}

void TfrmAtmosphere::Label4Click() {
    GetFilePath();
    // The help page path is built from the data folder, which is fetched again on each click.
    uiService().openPage(sGetPathToTarget + QStringLiteral("wind_s.htm"));
}

void TfrmAtmosphere::lblNeedHelpClick() {
    GetFilePath();
    uiService().openPage(sGetPathToTarget + QStringLiteral("atmospheric_conditions.htm"));
}

void TfrmAtmosphere::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows skip FormShow, so a restore from minimised neither resizes the dialog nor
    // reloads the arrows.
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}

bool TfrmAtmosphere::closeCheckPassed() {
    bool canClose = false;
    // canClose starts false, so if FormCloseQuery does not complete inside guard, the dialog stays
    // open.
    guard([&] { canClose = FormCloseQuery(); });
    return canClose;
}

void TfrmAtmosphere::closeEvent(QCloseEvent* event) {
    if (!closeCheckPassed()) {
        event->ignore();
        return;
    }
    // A hidden dialog has no run to end, so it is closed without changing its result.
    if (isVisible())
        QDialog::reject(); // ends a modal run without checking again
    event->accept();
}

void TfrmAtmosphere::reject() {
    // Escape keeps the dialog open when a check fails. When the checks pass, FormCloseQuery has
    // already saved the size before the base reject ends the dialog.
    if (closeCheckPassed())
        QDialog::reject();
}
