// Every message that states a range, beside the check behind it: the limits the message
// states pass, one step beyond each is refused, and the refusal names those limits.
// Where an empty entry has a message of its own that states the range too, it states
// the same one.
#include "FakeUi.h"
#include "TempDataFolder.h"

#include "Controls.h"
#include "DemoLoad.h"
#include "ShotHarness.h"

#include "AddEditGun.h"
#include "AddEditLoad.h"
#include "AtmosphericConditions.h"
#include "BCCalculations.h"
#include "BallisticsReport.h"
#include "ClicksToZero.h"
#include "CompareLoads.h"
#include "GraphTrajectory.h"
#include "GunRecoil.h"
#include "MVCalculations.h"
#include "MainWindow.h"
#include "OptimizeLoad.h"
#include "Settings.h"
#include "WindowRegistry.h"
#include "WindowSet.h"

#include "Guard.h"
#include "ShotChecks.h"
#include "ShotStore.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>

namespace {

// The registry holds the window instances, and every helper below reaches its window through it.
WindowRegistry& windows() {
    return windowRegistry();
}

// Clicks the button with that object name in `window`, which runs its handler as a user click
// would.
void click(QWidget& window, const char* button) {
    control<QAbstractButton>(window, button)->click();
}

// A line edit's text, or a spin box's value.
void type(QWidget& window, const char* field, const QString& text) {
    // A spin box with that name is looked for first. QString::toInt gives 0 for text that is not a
    // whole number, so typing "2.3" into a spin box would set 0.
    if (auto* spin = window.findChild<QSpinBox*>(QLatin1String(field)))
        spin->setValue(text.toInt());
    else
        control<QLineEdit>(window, field)->setText(text);
}

// ---- where a value is entered: the field's window, made ready for its check ----

// Field names and texts that pass their checks.
using Ready = std::initializer_list<std::pair<const char*, const char*>>;

// Shows `window`, gives each field of `ready` its passing text, then types `value` into
// `field`: the field's own check is the one that decides.
void enter(QWidget& window, Ready ready, const char* field, const QString& value) {
    // The window is shown before any field is typed, so the texts typed below are the last ones
    // written into its fields.
    window.show();
    for (const auto& [name, text] : ready)
        type(window, name, QLatin1String(text));
    // `field` is typed last, so if `ready` also names it, its passing text is replaced by `value`.
    type(window, field, value);
}

void inMain(const char* field, const QString& value) {
    // The main window is typed into as it stands, without being shown and without other fields
    // being filled.
    type(*windows().frmMainWindow, field, value);
}

void inAtmosphere(const char* field, const QString& value) {
    // As with the main window, the atmosphere window is neither shown nor given other passing
    // texts.
    type(*windows().frmAtmosphere, field, value);
}

void inSettings(const char* field, const QString& value) {
    // The settings dialog is shown, but no other field of it is filled first.
    enter(*windows().frmSettings, {}, field, value);
}

void inGunEditor(const char* field, const QString& value) {
    // Passing texts for the gun editor's other fields, so that only `field` can make the save
    // refuse.
    enter(*windows().frmAddEditGun,
          {{"txtGMM", "Example Bolt Rifle"}, {"txtGC", "308"}, {"txtGW", "8"}, {"txtSH", "1.5"}},
          field, value);
}

void inLoadEditor(const char* field, const QString& value) {
    // Passing texts for the load editor's other fields, so that only `field` can make the save
    // refuse.
    enter(*windows().frmAddEditLoad,
          {{"txtLD", "168gr Match"},
           {"txtMNF", "Example"},
           {"txtBS", "HPBT"},
           {"txtBW", "168"},
           {"txtMV", "2650"},
           {"txtBC", "0.462"}},
          field, value);
}

void inComparison(const char* field, const QString& value) {
    enter(*windows().frmCompareLoads, {{"txtTargetRange", "300"}, {"txtZeroRange", "100"}}, field,
          value);
}

void inOptimiser(const char* field, const QString& value) {
    TfrmOptimizeLoad& optimiser = *windows().frmOptimizeLoad;
    optimiser.show();
    // rdCustomZone is clicked before typing, so that choice is selected when the field is checked.
    click(optimiser, "rdCustomZone");
    type(optimiser, field, value);
}

void inBCWindow(const char* field, const QString& value) {
    enter(*windows().frmBCCalculations, {{"txtBCtoConvert", "0.462"}}, field, value);
}

void inMVWindow(const char* field, const QString& value) {
    TfrmMVCalculations& window = *windows().frmMVCalculations;
    enter(window,
          {{"txtInstrumentalVelocity", "2650"},
           {"txtBallisticCoefficient", "0.462"},
           {"txtChronoScreenSpacing", "0.3"},
           {"txtDistToChrono", "10"}},
          field, value);
    // rdFeet is clicked after the fields are typed, so every case for this window is checked with
    // that choice selected.
    click(window, "rdFeet");
}

void inRecoil(const char* field, const QString& value) {
    enter(*windows().frmGunRecoil,
          {{"txtGunWeight", "8"},
           {"txtBulletWeight", "168"},
           {"txtMuzzleVelocity", "2650"},
           {"txtPowderCharge", "44.5"}},
          field, value);
}

void inClicks(const char* field, const QString& value) {
    enter(*windows().frmClicksZero,
          {{"nmbElevation", "2.3"}, {"nmbWindage", "1.5"}, {"txtDistTarget", "100"}}, field, value);
}

// An engine input, placed in the store beside a plain load and the standard air.
void inStore(const char* field, const QString& value) {
    // The field and value become one "name=value" line, for example "vPressure=4.99". place
    // returns an empty string on success, and otherwise the assertion stops the helper.
    ASSERT_EQ(shot::place({QLatin1String(field) + QLatin1Char('=') + value}), QString());
}

// ---- the checks, run as the user runs them ----

void pressQuarn() {
    // Each action below presses the button, or makes the window move, that runs the check under
    // test.
    click(*windows().frmMainWindow, "btnQuarn");
}
void acceptConditions() {
    click(*windows().frmAtmosphere, "cmdAcceptConditions");
}
void applyRanges() {
    click(*windows().frmSettings, "cmdOk");
}
void closeSettings() {
    // Closing the settings window runs its closing check, which states limits different from the
    // APPLY check.
    windows().frmSettings->close();
}
void saveGun() {
    click(*windows().frmAddEditGun, "btnSaveGun");
}
void saveLoad() {
    click(*windows().frmAddEditLoad, "btnSaveLoad");
}
void compareLoads() {
    click(*windows().frmCompareLoads, "cmdQuarnCompare");
}
void openReport() {
    TfrmBallisticReport& report = *windows().frmBallisticReport;
    // show() on a window that is already visible does nothing, so hiding it first makes the
    // report's opening step run on every call.
    report.hide();
    report.show();
}
void openGraph() {
    TfrmGraphTrajectory& graph = *windows().frmGraphTrajectory;
    // Hidden first for the same reason, so each call opens the graph anew and runs its check.
    graph.hide();
    graph.openForSingleLoad();
}
void findOptimum() {
    click(*windows().frmOptimizeLoad, "cmdFindOptimimumSettings");
}
void convertBC() {
    click(*windows().frmBCCalculations, "btnConvert");
}
void calculateTrueVelocity() {
    click(*windows().frmMVCalculations, "cmdCalculate");
}
void calculateRecoil() {
    click(*windows().frmGunRecoil, "cmdCalculateRecoil");
}
void calculateClicks() {
    click(*windows().frmClicksZero, "btnCalcClicks");
}
// The engine's own check, its refusal shown as any handler shows it.
void checkEngine() {
    // guard catches the engine's refusal and shows it through the UI service, where the fake
    // records it.
    guard([] { checkShotInputs(store()); });
}

// One row per message that states a range: how to enter a value, how to run the check, the stated
// limits, a value one step beyond each limit, and the exact refusal text.
struct StatedRange {
    // Also used as the name of the test instance.
    const char* name;
    // Puts a value into `field`; one of the in... helpers above.
    void (*enter)(const char* field, const QString& value);
    const char* field;
    // Runs the check that may refuse; one of the actions above.
    void (*check)();
    const char* low;  // the limits the refusal states
    const char* high; // nullptr: it states a lower limit only
    // One step past low, which must be refused with `refusal`.
    const char* belowLow;
    // One step past high, and nullptr wherever high is nullptr.
    const char* aboveHigh;
    // The text that every message must equal when a value is refused.
    const char* refusal;
    const char* emptyRefusal = nullptr;  // an empty entry's own message, where it states them
    bool lowRefused = false;             // "greater than": the stated limit itself is refused
    const char* firstAboveLow = nullptr; // ... and this passes
};

// Lets googletest print a row by its name rather than by its bytes in failure output.
void PrintTo(const StatedRange& c, std::ostream* out) {
    *out << c.name;
}

// Messages shared by several rows, written once so that those rows must show exactly the same
// text.
const char* const kTargetRange = "Enter Target Range between 1 and 2500";
const char* const kTargetRangeYards = "Enter Target Range between 1 and 2500 Yards";
const char* const kZeroRangeYards = "Enter Zero Range between 1 and 2500 Yards";
const char* const kFiringAngle = "Enter Firing Angle between -90 and 90 degrees";

// Example, the Pressure row: 10 and 36 must pass. 9.99 and 36.01 must each give only "Enter
// pressure between 10 and 36 In Hg", whose last two numbers must be 10 and 36. Rows with an
// emptyRefusal also check what an empty entry shows. Rows with lowRefused, such as ClicksDistance,
// expect 0 to be refused and 1 to pass.
const StatedRange kStatedRanges[] = {
    // The main window and the windows that read its ranges and angle.
    {"MainTargetRange", inMain, "txtTargetRange", pressQuarn, "1", "2500", "0", "2501",
     kTargetRangeYards, kTargetRangeYards},
    {"MainZeroRange", inMain, "txtZeroRange", pressQuarn, "1", "2500", "0", "2501", kZeroRangeYards,
     kZeroRangeYards},
    {"MainFiringAngle", inMain, "txtFiringAngle", pressQuarn, "-90", "90", "-91", "91",
     kFiringAngle, kFiringAngle},
    {"ReportFiringAngle", inMain, "txtFiringAngle", openReport, "-90", "90", "-91", "91",
     kFiringAngle, kFiringAngle},
    {"ReportZeroRange", inMain, "txtZeroRange", openReport, "1", "2500", "0", "2501",
     kZeroRangeYards, kZeroRangeYards},
    {"GraphFiringAngle", inMain, "txtFiringAngle", openGraph, "-90", "90", "-91", "91",
     kFiringAngle, kFiringAngle},
    {"GraphZeroRange", inMain, "txtZeroRange", openGraph, "1", "2500", "0", "2501", kZeroRangeYards,
     kZeroRangeYards},
    {"ComparisonTargetRange", inComparison, "txtTargetRange", compareLoads, "1", "2500", "0",
     "2501", kTargetRange, kTargetRange},
    {"ComparisonZeroRange", inComparison, "txtZeroRange", compareLoads, "1", "2500", "0", "2501",
     kTargetRange, kTargetRange},

    // The atmosphere dialog.
    {"Altitude", inAtmosphere, "txtAltitude", acceptConditions, "0", "25000", "-1", "25001",
     "Enter Altitude between 0 and 25000 feet", "Enter Altitude between 0 and 25000 feet"},
    {"Temperature", inAtmosphere, "txtTemperature", acceptConditions, "0", "150", "-1", "151",
     "Enter Temperature between 0 and 150 degrees fahrenheit",
     "Enter Temperature between 0 and 150 degrees fahrenheit"},
    {"WindSpeed", inAtmosphere, "txtwindspeed", acceptConditions, "0", "63", "-1", "64",
     "Enter Wind speed between 0 and 63 Mph", "Enter Wind speed between 0 and 63 Mph"},
    {"Humidity", inAtmosphere, "txtHumidity", acceptConditions, "0", "100", "-1", "101",
     "Enter Humidity between 0 and 100", "Enter Humidity between 0 and 100"},
    {"Pressure", inAtmosphere, "txtpressure", acceptConditions, "10", "36", "9.99", "36.01",
     "Enter pressure between 10 and 36 In Hg", "Enter pressure between 10 and 36 In Hg"},
    {"WindDirection", inAtmosphere, "txtWindDirection", acceptConditions, "0", "359", "-1", "360",
     "Enter Wind Direction in Degrees between 0 and 359",
     "Enter Wind Direction in Degrees between 0 and 359"},

    // The settings dialog: its two APPLY buttons, then its closing check.
    {"ApplyTargetRangeYards", inSettings, "txtTargetRangeYards", applyRanges, "1", "1500", "0",
     "1501", "Enter Target Range between 1 and 1500", "Enter Target Range between 1 and 1500"},
    {"ApplyTargetRangeMetres", inSettings, "txtTargetRangeMetres", applyRanges, "1", "1500", "0",
     "1501", "Enter Target Range between 1 and 1500", "Enter Target Range between 1 and 1500"},
    {"ApplyZeroRangeYards", inSettings, "txtZeroRangeYards", applyRanges, "1", "1500", "0", "1501",
     "Enter Zero Range between 1 and 1500", "Enter Zero Range between 1 and 1500"},
    {"ApplyZeroRangeMetres", inSettings, "txtZeroRangeMetres", applyRanges, "1", "1500", "0",
     "1501", "Enter Zero Range between 1 and 1500", "Enter Zero Range between 1 and 1500"},
    {"CloseTargetRangeYards", inSettings, "txtTargetRangeYards", closeSettings, "0", "1500", "-1",
     "1501", "Enter Target Range between 0 and 1500 yards",
     "Enter Target Range between 0 and 1500 yards"},
    {"CloseTargetRangeMetres", inSettings, "txtTargetRangeMetres", closeSettings, "0", "1500", "-1",
     "1501", "Enter Target Range between 0 and 1500 metres",
     "Enter Target Range between 0 and 1500 metres"},
    {"CloseZeroRangeYards", inSettings, "txtZeroRangeYards", closeSettings, "1", "1500", "0",
     "1501", "Enter Zero Range between 1 and 1500 yards",
     "Enter Zero Range between 1 and 1500 yards"},
    {"CloseZeroRangeMetres", inSettings, "txtZeroRangeMetres", closeSettings, "1", "1500", "0",
     "1501", "Enter Zero Range between 1 and 1500 metres",
     "Enter Zero Range between 1 and 1500 metres"},

    // The gun and load editors.
    {"GunWeight", inGunEditor, "txtGW", saveGun, "0.5", "100", "0.49", "100.01",
     "Gun Weight invalid or out of range! (Must be 0.5 and 100 lbs)",
     "Gun Weight cannot be nothing! (Must be 0.5 and 100 lbs)"},
    {"SightHeight", inGunEditor, "txtSH", saveGun, "-12", "12", "-12.01", "12.01",
     "Sight Height invalid or out of range! (Must be between -12 and 12 inches)",
     "Sight Height cannot be nothing! (Between -12 and 12 inches)"},
    {"BulletWeight", inLoadEditor, "txtBW", saveLoad, "5", "2000", "4", "2001",
     "Bullet Weight entered invalid or out of range! (Between 5-2000gr)",
     "Bullet weight cannot be nothing! (Between 5-2000gr)"},
    {"MuzzleVelocity", inLoadEditor, "txtMV", saveLoad, "300", "4500", "299", "4501",
     "Muzzle Velocity entered invalid or out of range! (Between 300-4500fps)",
     "Muzzle velocity cannot be nothing! (Between 300-4500fps)"},
    {"BallisticCoefficient", inLoadEditor, "txtBC", saveLoad, "0.001", "2", "0.0009", "2.001",
     "Ballistic Coefficient invalid or out of range! (Between 0.001-2)"},

    // The calculators.
    {"ConversionVelocity", inBCWindow, "txtMuzzVel", convertBC, "300", "4500", "299", "4501",
     "Muzzle Velocity entered invalid or out of range! (Between 300-4500fps)",
     "Muzzle Velocity entered invalid or out of range! (Between 300-4500fps)"},
    {"InstrumentalVelocity", inMVWindow, "txtInstrumentalVelocity", calculateTrueVelocity, "300",
     "4500", "299", "4501", "Enter Muzzle Velocity between 300 and 4500 fps",
     "Enter Muzzle Velocity between 300 and 4500 fps"},
    {"ScreenSpacing", inMVWindow, "txtChronoScreenSpacing", calculateTrueVelocity, "0.1", "30",
     "0.09", "30.01", "Enter Chronograph Screen Spacing between 0.1 and 30 metres/yards/feet",
     "Enter Chronograph Screen Spacing between 0.1 and 30 metres/yards/feet"},
    {"DistanceToChronograph", inMVWindow, "txtDistToChrono", calculateTrueVelocity, "1", "99", "0",
     "100", "Enter Distance to Chronograph between 1 and 99 metres/yards/feet",
     "Enter Distance to Chronograph between 1 and 99 metres/yards/feet"},
    {"VitalZone", inOptimiser, "txtCustomZone", findOptimum, "1", "20", "0.99", "20.01",
     "Enter valid Vital Zone between 1 and 20 Inches",
     "Enter valid Vital Zone between 1 and 20 Inches"},
    {"RecoilGunWeight", inRecoil, "txtGunWeight", calculateRecoil, "0.1", "500", "0.09", "500.01",
     "Enter Rifle/Pistol weight between 0.1 and 500 lbs"},
    {"RecoilBulletWeight", inRecoil, "txtBulletWeight", calculateRecoil, "5", "2000", "4", "2001",
     "Enter Bullet Weight between 5 and 2000 grains"},
    {"RecoilVelocity", inRecoil, "txtMuzzleVelocity", calculateRecoil, "300", "4500", "299", "4501",
     "Enter Muzzle Velocity between 300 and 4500 fps",
     "Enter Muzzle Velocity between 300 and 4500 fps"},
    {"RecoilPowderCharge", inRecoil, "txtPowderCharge", calculateRecoil, "0.1", "2000", "0.09",
     "2000.01", "Enter Powder charge between 0.1 and 2000 grains"},
    {"ClicksElevation", inClicks, "nmbElevation", calculateClicks, "-1000", "1000", "-1000.01",
     "1000.01", "Enter Elevation amount between -1000 and 1000 inches"},
    {"ClicksWindage", inClicks, "nmbWindage", calculateClicks, "-1000", "1000", "-1000.01",
     "1000.01", "Enter Windage amount between -1000 and 1000 inches"},
    {"ClicksDistance", inClicks, "txtDistTarget", calculateClicks, "0", nullptr, "-1", nullptr,
     "Enter Distance To Target greater than 0", nullptr, true, "1"},

    // The engine's own ranges, for values no window passes (a damaged saved state).
    {"EngineMuzzleVelocity", inStore, "iMuzzleVelocity", checkEngine, "0", nullptr, "-1", nullptr,
     "The muzzle velocity must be greater than 0.", nullptr, true, "1"},
    {"EngineBallisticCoefficient", inStore, "vBallisticCoefficient", checkEngine, "0", "10",
     "-0.01", "10.01",
     "The ballistic coefficient must be greater than 0 (also after it is corrected for the air) "
     "and at most 10.",
     nullptr, true, "0.01"},
    {"EngineBulletWeight", inStore, "iBulletWeight", checkEngine, "0", "100000", "-1", "100001",
     "The bullet weight must be between 0 and 100000 grains."},
    {"EngineSightHeight", inStore, "vSightHeight", checkEngine, "-100", "100", "-100.01", "100.01",
     "The sight height must be between -100 and 100 inches."},
    {"EngineFiringAngle", inStore, "iFiringAngle", checkEngine, "-90", "90", "-91", "91",
     "The firing angle must be between -90 and 90 degrees."},
    {"EngineTargetRange", inStore, "iTargetRange", checkEngine, "0", "100000", "-1", "100001",
     "The target range must be between 0 and 100000 yards or metres."},
    {"EngineZeroRange", inStore, "iZeroRange", checkEngine, "1", "100000", "0", "100001",
     "The zero range must be between 1 and 100000 yards or metres."},
    {"EngineRangeUnitFactor", inStore, "vRangeUnitFactor", checkEngine, "0.1", "10", "0.09",
     "10.01", "The range unit factor must be between 0.1 and 10 yards per unit."},
    {"EngineTemperature", inStore, "vTemperature", checkEngine, "-100", "160", "-101", "161",
     "The temperature must be between -100 and 160 degrees fahrenheit."},
    {"EngineAltitude", inStore, "vAltitude", checkEngine, "-5000", "40000", "-5001", "40001",
     "The altitude must be between -5000 and 40000 feet."},
    {"EnginePressure", inStore, "vPressure", checkEngine, "5", "40", "4.99", "40.01",
     "The barometric pressure must be between 5 and 40 In Hg."},
    {"EngineHumidity", inStore, "vHumidity", checkEngine, "0", "100", "-1", "101",
     "The humidity must be between 0 and 100 percent."},
    {"EngineWindSpeed", inStore, "vWindSpeed", checkEngine, "0", "200", "-1", "201",
     "The wind speed must be between 0 and 200 Mph."},
    {"EngineWindDirection", inStore, "iWindDirection", checkEngine, "-360", "360", "-361", "361",
     "The wind direction must be between -360 and 360 degrees."},
    {"EngineTargetSpeed", inStore, "vTargetSpeed", checkEngine, "-100000", "100000", "-100000.01",
     "100000.01", "The moving target speed must be between -100000 and 100000 ft/s."},
};

// The numbers a message states, in order: "(Between 300-4500fps)" states 300 and 4500,
// "between -12 and 12" states -12 and 12.
QStringList statedNumbers(const QString& message) {
    // The lookbehind rejects a match that starts right after a digit or dot, so the dash in
    // "5-2000gr" is not read as a minus sign and the result is 5 and 2000. A dash after a space
    // stays a sign, so "between -12 and 12" gives -12 and 12. A dot with no digits after it is
    // left out, so "at most 10." gives 10.
    static const QRegularExpression number(QStringLiteral("(?<![\\d.])-?\\d+(?:\\.\\d+)?"));
    QStringList numbers;
    for (const QRegularExpressionMatch& m : number.globalMatch(message))
        numbers << m.captured();
    return numbers;
}

// Each row of kStatedRanges becomes one test run with a fresh fixture.
class StatedRanges : public ::testing::TestWithParam<StatedRange> {
protected:
    StatedRanges() {
        // The C locale makes values such as "9.99" parse with a dot whatever the machine's locale
        // is; the destructor puts the system locale back.
        QLocale::setDefault(QLocale::c());
        windows().frmMainWindow->bRunStartupOnShow = false;
        placeDemoLoad(300, 100);
        store().sReportRangeMenu = QStringLiteral("mnu500100");
    }
    ~StatedRanges() override { QLocale::setDefault(QLocale::system()); }

    // The messages the check shows for `value`.
    QStringList checked(const char* value) {
        const StatedRange& c = GetParam();
        c.enter(c.field, QLatin1String(value));
        // Messages caused by entering the value are dropped, so only the ones the check shows are
        // counted.
        fake.messages.clear();
        c.check();
        return fake.messages;
    }

    void expectPasses(const char* value) {
        SCOPED_TRACE(value);
        // A pass only requires that the row's refusal is absent, so other messages the check shows
        // do not fail it.
        EXPECT_FALSE(checked(value).contains(QLatin1String(GetParam().refusal)))
            << fake.messages.join('|').toStdString();
    }

    void expectRefused(const char* value, const char* refusal) {
        SCOPED_TRACE(value);
        const QStringList messages = checked(value);
        // A refusal needs at least one message, and every message must be the expected text, so no
        // other message may come with it.
        ASSERT_FALSE(messages.isEmpty());
        for (const QString& message : messages)
            EXPECT_EQ(message, QLatin1String(refusal));
    }

    // The limits a refusal states: its last number, or its last two.
    void expectStatesTheLimits(const char* refusal) {
        const StatedRange& c = GetParam();
        // Example: Temperature states 0 and 150, so its message's last two numbers must be "0" and
        // "150". ClicksDistance has no high, so only its last number, "0", is compared.
        const QStringList expected = c.high
                                         ? QStringList{QLatin1String(c.low), QLatin1String(c.high)}
                                         : QStringList{QLatin1String(c.low)};
        const QStringList numbers = statedNumbers(QLatin1String(refusal));
        EXPECT_EQ(numbers.mid(numbers.size() - expected.size()), expected) << refusal;
    }

    // Members are built before the constructor body runs, so the fake is installed and the
    // WindowSet exists when the body uses the windows and the store. They are destroyed in reverse
    // order, the WindowSet first.
    FakeUi fake;
    TempDataFolder folder;
    WindowSet windowSet;
};

TEST_P(StatedRanges, TheLimitsStatedAreTheLimitsChecked) {
    const StatedRange& c = GetParam();
    // For a "greater than" limit, the stated value itself must be refused and firstAboveLow must
    // pass.
    if (c.lowRefused) {
        expectRefused(c.low, c.refusal);
        expectPasses(c.firstAboveLow);
    } else {
        expectPasses(c.low);
    }
    // Each call to checked types every field again, so the values are tried one after another on
    // the same windows.
    expectRefused(c.belowLow, c.refusal);
    if (c.high) {
        expectPasses(c.high);
        expectRefused(c.aboveHigh, c.refusal);
    }
    expectStatesTheLimits(c.refusal);
    // Only rows whose empty entry has its own message check "", and that message must state the
    // same limits.
    if (c.emptyRefusal) {
        expectRefused("", c.emptyRefusal);
        expectStatesTheLimits(c.emptyRefusal);
    }
}

// The lambda names each instance after its row's name, so a failing run shows which message it
// was.
INSTANTIATE_TEST_SUITE_P(EveryMessage, StatedRanges, ::testing::ValuesIn(kStatedRanges),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
