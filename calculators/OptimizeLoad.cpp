/*
 * Runs the load optimiser window. The zone buttons set the store's vVitalZone. The find button
 * checks a custom zone, takes the main window's target range, and runs FindOptimumSettings under a
 * busy cursor. That step clears the last search, calls findOptimumSettings and, on success, fills
 * the output, presents the result and writes the report sentences. The window's CalculatorResult
 * hides the four result controls whenever it is withdrawn, which happens on every zone change and
 * at the start of every search. FormShow restores the stored zone choice, and FormClose writes it
 * back before rerunning the main calculation.
 */
#include "OptimizeLoad.h"

#include "CalculatorResult.h"
#include "OptimumSearch.h"

#include "MainWindow.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "DataFolder.h"
#include "Guard.h"
#include "ShotStore.h"
#include "TextNumber.h"
#include "Ui.h"

#include "ui_OptimizeLoad.h"

#include <algorithm>

namespace {

// The main window from the registry: the search reads its target range and velocity, and the
// transfer writes its zero range.
TfrmMainWindow& mainWindow() {
    return *windowRegistry().frmMainWindow;
}

// Each preset carries its zone in inches for vVitalZone, its text for sVitalZone and its key for
// sCheckedZone.
struct PresetZone {
    int inches;
    const char* zoneText;    // sVitalZone
    const char* checkedZone; // sCheckedZone
};

// The order matches presetButtons, so index 0 to 3 is the 3, 5, 6 and 10-inch button.
constexpr PresetZone kPresets[] = {
    {3, "3", "vz1"}, {5, "5", "vz2"}, {6, "6", "vz3"}, {10, "10", "vz4"}};
constexpr const char* kCustomZone = "vz5";
// The whitetail zone, which a new installation starts with.
constexpr std::size_t kFallbackPreset = 2;

// Inclusive bounds, in inches, that cmdFindOptimimumSettingsClick applies to the custom zone only.
constexpr double kMinCustomZone = 1;
constexpr double kMaxCustomZone = 20;

} // namespace

TfrmOptimizeLoad::TfrmOptimizeLoad(QWidget* parent)
    : CalculatorWindow(sizepair::OptimizeLoad, parent),
      ui(std::make_unique<Ui::TfrmOptimizeLoad>()) {
    setObjectName(QStringLiteral("frmOptimizeLoad"));
    ui->setupUi(this);
    // Keeps a dialog title bar but, through CustomizeWindowHint, none of the title bar's buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    optimum = new CalculatorResult(this, ui->btnTransferMW, {ui->lblOptimumOutput});
    // Connected before the first withdraw, so the result controls are hidden from the start.
    connect(optimum, &CalculatorResult::withdrawn, this, [this] { showResults(false); });
    optimum->withdraw();
    // Only the custom box is listed, because each preset button withdraws the result itself
    // through choosePresetZone.
    optimum->dependsOn({ui->txtCustomZone});
    connectHandlers();
}

TfrmOptimizeLoad::~TfrmOptimizeLoad() = default;

void TfrmOptimizeLoad::connectHandlers() {
    using W = TfrmOptimizeLoad;
    connectGuarded(ui->rd3InchVZ, &QRadioButton::clicked, this, &W::rd3InchVZClick);
    connectGuarded(ui->rd5InchVZ, &QRadioButton::clicked, this, &W::rd5InchVZClick);
    connectGuarded(ui->rd6InchVZ, &QRadioButton::clicked, this, &W::rd6InchVZClick);
    connectGuarded(ui->rd10InchVZ, &QRadioButton::clicked, this, &W::rd10InchVZClick);
    connectGuarded(ui->rdCustomZone, &QRadioButton::clicked, this, &W::rdCustomZoneClick);
    connectGuarded(ui->cmdFindOptimimumSettings, &QPushButton::clicked, this,
                   &W::cmdFindOptimimumSettingsClick);
    connectGuarded(ui->btnTransferMW, &QPushButton::clicked, this, &W::btnTransferMWClick);
    connectGuarded(ui->btnClose, &QPushButton::clicked, this, &W::btnCloseClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this, &W::lblNeedHelpClick);
}

std::array<QRadioButton*, 4> TfrmOptimizeLoad::presetButtons() const {
    return {ui->rd3InchVZ, ui->rd5InchVZ, ui->rd6InchVZ, ui->rd10InchVZ};
}

QRadioButton* TfrmOptimizeLoad::zoneButton(const QString& checkedZone) const {
    for (std::size_t i = 0; i < std::size(kPresets); ++i)
        if (checkedZone == QLatin1String(kPresets[i].checkedZone))
            return presetButtons()[i];
    return checkedZone == QLatin1String(kCustomZone) ? ui->rdCustomZone : nullptr;
}

// Runs the button's handler, then checks it.
void TfrmOptimizeLoad::clickZoneButton(QRadioButton* button) {
    // setChecked does not emit clicked, so the matching handler is called directly; anything that
    // is not a preset button is taken as the custom button.
    const std::array<QRadioButton*, 4> presets = presetButtons();
    const auto preset = std::find(presets.begin(), presets.end(), button);
    if (preset != presets.end())
        choosePresetZone(static_cast<std::size_t>(preset - presets.begin()));
    else
        rdCustomZoneClick();
    button->setChecked(true);
}

void TfrmOptimizeLoad::FormShow() {
    applyWindowSize();
    ShotStore& st = store();
    // The stored zone text is loaded first. A preset handler then replaces it with its inches,
    // while the custom handler leaves it in place.
    st.vVitalZone = Tagged::text(st.sVitalZone);

    QRadioButton* button = zoneButton(st.sCheckedZone);
    if (!button) {
        // A stored choice this window does not know would leave no zone chosen, and a
        // search without a zone; the last preset zone, or the whitetail one, stands in.
        std::size_t preset = kFallbackPreset;
        // The loop keeps the last preset whose text matches. For example, sVitalZone "10" picks
        // the 10-inch button, and no match leaves the 6-inch one.
        for (std::size_t i = 0; i < std::size(kPresets); ++i)
            if (st.sVitalZone == QLatin1String(kPresets[i].zoneText))
                preset = i;
        button = presetButtons()[preset];
    }
    clickZoneButton(button);
    // This must follow clickZoneButton, because rdCustomZoneClick fills the box with sVitalZone
    // and this replaces it with the stored custom zone.
    if (button == ui->rdCustomZone)
        ui->txtCustomZone->setText(st.sCustomVitalZone);
}

void TfrmOptimizeLoad::choosePresetZone(std::size_t preset) {
    ui->txtCustomZone->hide();
    optimum->withdraw();
    store().vVitalZone = I(kPresets[preset].inches);
}

void TfrmOptimizeLoad::rd3InchVZClick() {
    choosePresetZone(0);
}
void TfrmOptimizeLoad::rd5InchVZClick() {
    choosePresetZone(1);
}
void TfrmOptimizeLoad::rd6InchVZClick() {
    choosePresetZone(2);
}
void TfrmOptimizeLoad::rd10InchVZClick() {
    choosePresetZone(3);
}

void TfrmOptimizeLoad::rdCustomZoneClick() {
    optimum->withdraw();
    ui->txtCustomZone->show();
    ui->txtCustomZone->setFocus();
    // A fresh click on the custom button starts the box from the stored preset zone text.
    ui->txtCustomZone->setText(store().sVitalZone);
}

void TfrmOptimizeLoad::showResults(bool visible) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->lblOptimumHeading, ui->lblSetSights, ui->lblOptimumOutput, ui->btnTransferMW})
        control->setVisible(visible);
}

void TfrmOptimizeLoad::cmdFindOptimimumSettingsClick() {
    optimum->withdraw();
    if (ui->rdCustomZone->isChecked()) {
        const QString text = ui->txtCustomZone->text();
        const double zone = text.isEmpty() ? 0 : textnum::toFloat(text);
        // An empty box reads as 0 and is refused like any zone outside 1 to 20; 20 itself passes.
        if (zone < kMinCustomZone || zone > kMaxCustomZone) {
            uiService().showMessage(
                QStringLiteral("Enter valid Vital Zone between 1 and 20 Inches"));
            ui->txtCustomZone->setFocus();
            return;
        }
    }
    InitialTargetRange = textnum::toInt(mainWindow().fieldText(TfrmMainWindow::Field::TargetRange));

    const ShotStore& st = store();
    {
        BusyCursor busy;
        FindOptimumSettings();
    }
    // The search presents the result only when it finds settings, so a result still withdrawn here
    // means none was found.
    if (!optimum->isCurrent())
        uiService().showMessage(
            QStringLiteral("No Optimum Settings found: the bullet leaves half the Vital Zone "
                           "within 5 ") +
            st.sRangeUnitName);
}

void TfrmOptimizeLoad::FindOptimumSettings() {
    ShotStore& st = store();
    // The custom zone enters the store only here, after the click handler has checked its range.
    if (ui->rdCustomZone->isChecked())
        st.vVitalZone = Tagged::text(ui->txtCustomZone->text());
    const std::int32_t muzzleVelocity =
        textnum::toInt(mainWindow().fieldText(TfrmMainWindow::Field::MuzzleVelocity));

    // Nothing of an earlier search may stand in for this one in the report, whether this
    // one finds settings, finds none or fails; its button withdrew the window's result.
    SightIn.clear();
    MaxOrdDistance = 0;
    PointBlankRange = 0;
    st.sOptimumSights.clear();
    st.sOptimumPBR.clear();

    const std::optional<OptimumSettings> found =
        findOptimumSettings(InitialTargetRange, muzzleVelocity);
    if (!found)
        return;
    // Kept on the window, so btnTransferMWClick can send MaxOrdDistance as the main window's zero
    // range.
    SightIn = found->sightIn;
    MaxOrdDistance = found->maxOrdDistance;
    PointBlankRange = found->pointBlankRange;
    const QString unit = st.sRangeUnitName;
    ui->lblOptimumOutput->setText(optimumOutputText(*found, unit));
    showResults(true);
    optimum->present();
    st.sOptimumSights = optimumSightsSentence(st.vVitalZone.str(), *found, unit);
    st.sOptimumPBR = optimumPBRSentence(*found, unit);
}

void TfrmOptimizeLoad::btnTransferMWClick() {
    if (!optimum->isCurrent())
        return;
    // The zero range goes into the main window and its calculation reruns before this window
    // closes.
    mainWindow().setFieldText(TfrmMainWindow::Field::ZeroRange, textnum::toText(I(MaxOrdDistance)));
    mainWindow().btnQuarnClick();
    close();
}

void TfrmOptimizeLoad::btnCloseClick() {
    close();
}

// A custom choice stores its box text and key but leaves sVitalZone as it was. The stored preset
// text therefore survives for the custom box's next fresh click.
void TfrmOptimizeLoad::FormClose() {
    ShotStore& st = store();
    for (std::size_t i = 0; i < std::size(kPresets); ++i)
        if (presetButtons()[i]->isChecked()) {
            st.sVitalZone = QLatin1String(kPresets[i].zoneText);
            st.sCheckedZone = QLatin1String(kPresets[i].checkedZone);
        }
    if (ui->rdCustomZone->isChecked()) {
        st.sCustomVitalZone = ui->txtCustomZone->text();
        st.sCheckedZone = QLatin1String(kCustomZone);
    }
    mainWindow().btnQuarnClick();
}

// GetFilePath must run before Open, which joins the page name to sGetPathToHelpPage.
void TfrmOptimizeLoad::lblNeedHelpClick() {
    GetFilePath();
    Open(sGetPathToHelpPage + QStringLiteral("optimise_load.htm"));
}

void TfrmOptimizeLoad::GetFilePath() {
    sGetPathToHelpPage = dataFolder();
}

void TfrmOptimizeLoad::Open(const QString& path) {
    uiService().openPage(path);
}
