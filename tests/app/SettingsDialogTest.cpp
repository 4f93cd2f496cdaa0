// The settings dialog (default ranges, moving-target speed) and the About box.
#include "AppFixture.h"

#include "About.h"
#include "Settings.h"
#include "ShotStore.h"
#include "WindowSizes.h"

#include <QAction>
#include <QTimer>

#include "Controls.h"
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Tests the settings dialog and the About box, reaching each through the window registry, so a
// test works on the same dialog that the main window's menus open. Messages are not shown but
// collected in `fake.messages`, which every test reads to see what was refused. The fixture counts
// recalculations of the main window by setting an angle it refuses, so that each calculation
// leaves one known message. Parameterised suites cover the speed units of APPLY TARGET SPEED, the
// range checks of both APPLY buttons and the separate checks of the close box, which use other
// bounds and other texts.
const QString kAngleMessage = QStringLiteral("Enter Firing Angle between -90 and 90 degrees");

class SettingsDialog : public AppFixture {
protected:
    // A reference, not a copy: showing, closing and clicking act on the registry's dialog, which
    // keeps its state from one step of a test to the next.
    SettingsDialog() : settings(*windowRegistry().frmSettings) {}

    // Every calculation of the main window shows the angle message once.
    int calculationsAfter(const std::function<void()>& action) {
        // 91 lies outside -90 to 90, so each calculation adds `kAngleMessage` exactly once, and
        // the count after `action` is the number of recalculations. Messages are cleared first so
        // that earlier ones are not counted, and the angle goes back to 0 afterwards so that later
        // steps run without the message.
        setText("txtFiringAngle", QStringLiteral("91"));
        fake.messages.clear();
        action();
        const int n = static_cast<int>(fake.messages.count(kAngleMessage));
        setText("txtFiringAngle", QStringLiteral("0"));
        return n;
    }

    TfrmSettings& settings;
};

TEST(TargetSpeed, ConvertsEachUnitIntoFeetPerSecond) {
    // Worked factors: 20 in code "3" gives 18.325, so 0.91625 per unit; 10 in code "2" gives
    // 14.66, so 1.466; 5 in code "4" gives 16.4, so 3.28; code "1" passes through unchanged. Code
    // "0" and an empty code give no value rather than a speed.
    EXPECT_DOUBLE_EQ(*targetSpeedFeetPerSecond(QStringLiteral("3"), 20), 18.325);
    EXPECT_DOUBLE_EQ(*targetSpeedFeetPerSecond(QStringLiteral("2"), 10), 14.66);
    EXPECT_DOUBLE_EQ(*targetSpeedFeetPerSecond(QStringLiteral("4"), 5), 16.4);
    EXPECT_DOUBLE_EQ(*targetSpeedFeetPerSecond(QStringLiteral("1"), 7), 7);
    EXPECT_FALSE(targetSpeedFeetPerSecond(QStringLiteral("0"), 7).has_value());
    EXPECT_FALSE(targetSpeedFeetPerSecond(QString(), 7).has_value());
}

// `button` is the radio button to check, `speed` the text typed, `code` the unit code expected in
// the store, and `feetPerSecond` the converted speed expected.
struct SpeedCase {
    const char* button;
    const char* speed;
    const char* code;
    double feetPerSecond;
};

class SettingsSpeed : public SettingsDialog, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SettingsSpeed, ClosingStoresTheUnitAndTheSpeedInFeetPerSecond) {
    const SpeedCase& c = GetParam();
    settings.findChild<QRadioButton*>(QLatin1String(c.button))->setChecked(true);
    control<QLineEdit>(settings, "txtTargetSpeed")->setText(QLatin1String(c.speed));
    // Only APPLY TARGET SPEED is pressed here, so the default ranges play no part in what is
    // stored.
    control<QPushButton>(settings, "btnApply2")->click();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    const ShotStore& st = store();
    EXPECT_EQ(st.sTargetSpeedUnits, QLatin1String(c.code));
    EXPECT_DOUBLE_EQ(st.vTargetSpeedSetting.num().toDouble(), c.feetPerSecond);
    // Equality shows that the recalculation started by APPLY copied the setting into the speed it
    // uses.
    EXPECT_EQ(st.vTargetSpeed, st.vTargetSpeedSetting); // the calculation took it
}

// The name joins button and speed, for example "rdMph10" and "rdMph0", because the same button
// appears twice. The zero case shows that APPLY TARGET SPEED accepts 0 and stores 0.
INSTANTIATE_TEST_SUITE_P(
    Units, SettingsSpeed,
    ::testing::Values(SpeedCase{"rdKph", "20", "3", 18.325}, SpeedCase{"rdMph", "10", "2", 14.66},
                      SpeedCase{"rdMetresec", "5", "4", 16.4}, SpeedCase{"rdFps", "12", "1", 12},
                      SpeedCase{"rdMph", "0", "2", 0}),
    [](const auto& info) { return std::string(info.param.button) + info.param.speed; });

struct ApplyCase {
    const char* field;
    const char* text;
    const char* message; // nullptr: accepted
};

class SettingsApply : public SettingsDialog, public ::testing::WithParamInterface<ApplyCase> {};

// Both APPLY buttons check all four default ranges, 1 to 1500; a refusal keeps the
// dialog open and copies nothing.
TEST_P(SettingsApply, ChecksTheDefaultRanges) {
    const ApplyCase& c = GetParam();
    // The dialog is shown again inside the loop, because an accepted click hides it before the
    // second button is tried.
    settings.show();
    for (QPushButton* button :
         {control<QPushButton>(settings, "cmdOk"), control<QPushButton>(settings, "btnApply2")}) {
        fake.messages.clear();
        settings.show();
        // 777 is a marker: a refusal must leave it in place, which proves that nothing was copied
        // into the main window.
        setText("txtTargetRange", QStringLiteral("777"));
        settings.findChild<QLineEdit*>(QLatin1String(c.field))->setText(QLatin1String(c.text));
        button->click();
        if (!c.message) {
            EXPECT_TRUE(fake.messages.isEmpty())
                << fake.messages.join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(settings.isVisible());
        } else {
            EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
            EXPECT_TRUE(settings.isVisible());
            EXPECT_EQ(text("txtTargetRange"), QStringLiteral("777"));
        }
    }
}

// 1 and 1500 are the accepted ends. 0, 1501, -10 and an empty field are refused with the range
// message, and "12.5" fails the integer parse, whose message comes instead of the range message.
INSTANTIATE_TEST_SUITE_P(
    Limits, SettingsApply,
    ::testing::Values(
        ApplyCase{"txtTargetRangeYards", "1500", nullptr},
        ApplyCase{"txtTargetRangeYards", "1501", "Enter Target Range between 1 and 1500"},
        ApplyCase{"txtTargetRangeYards", "0", "Enter Target Range between 1 and 1500"},
        ApplyCase{"txtTargetRangeMetres", "", "Enter Target Range between 1 and 1500"},
        ApplyCase{"txtZeroRangeYards", "0", "Enter Zero Range between 1 and 1500"},
        ApplyCase{"txtZeroRangeMetres", "-10", "Enter Zero Range between 1 and 1500"},
        ApplyCase{"txtZeroRangeMetres", "1", nullptr},
        ApplyCase{"txtTargetRangeMetres", "12.5", "'12.5' is not a valid integer value"}));

struct CloseCase {
    const char* field;
    const char* text;
    const char* message; // nullptr: the dialog closes
};

class SettingsClose : public SettingsDialog, public ::testing::WithParamInterface<CloseCase> {};

// The close box checks with its own texts and bounds, and focuses the field.
TEST_P(SettingsClose, ChecksTheRangesWithItsOwnMessages) {
    const CloseCase& c = GetParam();
    // The main window is shown and the dialog activated, so that the focus the check moves can be
    // read back from `focusWidget`.
    showMainWindow();
    settings.show();
    settings.activateWindow();
    QLineEdit* field = settings.findChild<QLineEdit*>(QLatin1String(c.field));
    field->setText(QLatin1String(c.text));
    settings.close();
    if (!c.message) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(settings.isVisible());
        return;
    }
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_TRUE(settings.isVisible());
    EXPECT_EQ(settings.focusWidget(), field);
}

// Unlike APPLY, the close box lets a target range of 0 through (0 to 1500) while the zero range
// still needs 1 to 1500, and each message names the unit of its field.
INSTANTIATE_TEST_SUITE_P(
    Limits, SettingsClose,
    ::testing::Values(
        CloseCase{"txtTargetRangeYards", "1501", "Enter Target Range between 0 and 1500 yards"},
        CloseCase{"txtTargetRangeYards", "1500", nullptr},
        CloseCase{"txtTargetRangeYards", "0", nullptr},
        CloseCase{"txtTargetRangeMetres", "-1", "Enter Target Range between 0 and 1500 metres"},
        CloseCase{"txtTargetRangeMetres", "0", nullptr},
        CloseCase{"txtZeroRangeYards", "0", "Enter Zero Range between 1 and 1500 yards"},
        CloseCase{"txtZeroRangeYards", "-10", "Enter Zero Range between 1 and 1500 yards"},
        CloseCase{"txtZeroRangeMetres", "", "Enter Zero Range between 1 and 1500 metres"},
        CloseCase{"txtZeroRangeMetres", "1501", "Enter Zero Range between 1 and 1500 metres"}));

// OK turns a speed of 0 into 10 in the field, APPLY TARGET SPEED keeps 0, and closing with an
// empty field writes 0 without a message and stores 0.
TEST_F(SettingsDialog, ASpeedOfZeroMeansTenForTheRangesAndNoneOtherwise) {
    control<QLineEdit>(settings, "txtTargetSpeed")->setText(QStringLiteral("0"));
    control<QPushButton>(settings, "cmdOk")->click();
    EXPECT_EQ(control<QLineEdit>(settings, "txtTargetSpeed")->text(), QStringLiteral("10"));

    control<QLineEdit>(settings, "txtTargetSpeed")->setText(QStringLiteral("0"));
    control<QPushButton>(settings, "btnApply2")->click();
    EXPECT_EQ(control<QLineEdit>(settings, "txtTargetSpeed")->text(), QStringLiteral("0"));

    control<QLineEdit>(settings, "txtTargetSpeed")->clear();
    settings.close();
    EXPECT_EQ(control<QLineEdit>(settings, "txtTargetSpeed")->text(), QStringLiteral("0"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(store().vTargetSpeedSetting.num().toDouble(), 0);
}

// A speed must be a whole number to close.
TEST_F(SettingsDialog, ASpeedThatIsNoWholeNumberKeepsTheDialogOpen) {
    settings.show();
    control<QLineEdit>(settings, "txtTargetSpeed")->setText(QStringLiteral("2.5"));
    settings.close();
    // The integer parse comes first, so "2.5" is refused before any range or unit is considered.
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("'2.5' is not a valid integer value")});
    EXPECT_TRUE(settings.isVisible());
}

// OK, APPLY TARGET SPEED, the close box and `reject` each lead to exactly one calculation of the
// main window.
TEST_F(SettingsDialog, EachWayOfClosingRecalculatesTheMainWindowOnce) {
    EXPECT_EQ(calculationsAfter([&] { control<QPushButton>(settings, "cmdOk")->click(); }), 1);
    EXPECT_EQ(calculationsAfter([&] { control<QPushButton>(settings, "btnApply2")->click(); }), 1);
    EXPECT_EQ(calculationsAfter([&] { settings.close(); }), 1);
    EXPECT_EQ(calculationsAfter([&] { settings.reject(); }), 1); // Escape
    // A refused APPLY closes nothing and calculates nothing.
    control<QLineEdit>(settings, "txtZeroRangeYards")->setText(QStringLiteral("0"));
    EXPECT_EQ(calculationsAfter([&] { control<QPushButton>(settings, "cmdOk")->click(); }), 0);
}

TEST_F(SettingsDialog, ApplyCopiesTheDefaultRangesOfTheCurrentUnit) {
    control<QLineEdit>(settings, "txtTargetRangeYards")->setText(QStringLiteral("300"));
    control<QLineEdit>(settings, "txtZeroRangeYards")->setText(QStringLiteral("100"));
    control<QLineEdit>(settings, "txtTargetRangeMetres")->setText(QStringLiteral("250"));
    control<QLineEdit>(settings, "txtZeroRangeMetres")->setText(QStringLiteral("150"));
    control<QPushButton>(settings, "cmdOk")->click();
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("300"));
    EXPECT_EQ(text("txtZeroRange"), QStringLiteral("100"));

    // After the switch to metres, OK copies the metres fields, overwriting 999, and the range
    // label follows the new unit and value.
    control<QAction>(main, "mnuMetres")->trigger();
    setText("txtTargetRange", QStringLiteral("999"));
    control<QPushButton>(settings, "cmdOk")->click();
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("250"));
    EXPECT_EQ(text("txtZeroRange"), QStringLiteral("150"));
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 250 Metres:"));

    // APPLY TARGET SPEED leaves the main window's ranges alone.
    setText("txtTargetRange", QStringLiteral("444"));
    control<QPushButton>(settings, "btnApply2")->click();
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("444"));
}

TEST_F(SettingsDialog, ShowingSelectsTheStoredUnitAndAppliesItsSize) {
    store().sTargetSpeedUnits = QStringLiteral("4");
    // Sizes are stored height first: {330, 700} gives a dialog 700 wide and 330 high, and the
    // resize to 720 by 340 comes back as {340, 720} when the dialog closes.
    store().WindowSizes[sizepair::Settings] = {330, 700};
    settings.show();
    EXPECT_TRUE(control<QRadioButton>(settings, "rdMetresec")->isChecked());
    EXPECT_EQ(settings.size(), QSize(700, 330));
    settings.resize(720, 340);
    settings.close();
    EXPECT_EQ(store().WindowSizes[sizepair::Settings], (WindowSize{340, 720}));

    // A code that matches no radio button leaves the previous selection checked instead of
    // clearing it.
    store().sTargetSpeedUnits = QStringLiteral("9"); // another code: the selection stays
    settings.show();
    EXPECT_TRUE(control<QRadioButton>(settings, "rdMetresec")->isChecked());
}

// The two menus open the dialog modally, with the focus on the speed or on the
// current unit's default target range.
TEST_F(SettingsDialog, TheMenusChooseWhereTheFocusGoes) {
    showMainWindow();
    struct Case {
        QAction* item;
        QWidget* focus;
    };
    // Metres are chosen first, so the range-defaults menu is expected to focus the metres target
    // field.
    control<QAction>(main, "mnuMetres")->trigger();
    for (const Case& c : {Case{control<QAction>(main, "mnuTargetSpeed"),
                               control<QLineEdit>(settings, "txtTargetSpeed")},
                          Case{control<QAction>(main, "mnuRangeDefaults"),
                               control<QLineEdit>(settings, "txtTargetRangeMetres")}}) {
        QWidget* focused = nullptr;
        bool modal = false;
        // The timer is posted before `trigger` and fires inside the dialog's modal loop; it
        // records whether the dialog is the active modal widget and where the focus sits, then
        // closes the dialog so that `trigger` returns.
        QTimer::singleShot(0, &settings, [&] {
            modal = QApplication::activeModalWidget() == &settings;
            focused = settings.focusWidget();
            settings.close();
        });
        c.item->trigger();
        EXPECT_TRUE(modal);
        EXPECT_EQ(focused, c.focus) << c.item->objectName().toStdString();
        // The flag reads false after each opening, whichever menu chose the focus.
        EXPECT_FALSE(store().bTargetSpeedFocus);
    }
}

TEST_F(SettingsDialog, TheDialogHasItsCaptionsAndDesignValues) {
    EXPECT_EQ(settings.windowTitle(), QStringLiteral("Settings"));
    // In a group box title, Qt shows "&&" as a single ampersand.
    EXPECT_EQ(control<QGroupBox>(settings, "grpRangeDefaults")->title(),
              QStringLiteral("Default Target && Zero Range"));
    EXPECT_EQ(control<QGroupBox>(settings, "grpTargetSpeed")->title(),
              QStringLiteral("Set Target Speed"));
    EXPECT_EQ(control<QPushButton>(settings, "cmdOk")->text(),
              QStringLiteral("APPLY TARGET/ZERO RANGE"));
    EXPECT_EQ(control<QPushButton>(settings, "btnApply2")->text(),
              QStringLiteral("APPLY TARGET SPEED"));
    EXPECT_EQ(control<QRadioButton>(settings, "rdMetresec")->text(), QStringLiteral("Metres/Sec"));
    // Mph is the unit checked by design, and the range fields start at 100 and 200 for both units,
    // with a speed of 10.
    EXPECT_TRUE(control<QRadioButton>(settings, "rdMph")->isChecked());
    EXPECT_EQ((QStringList{control<QLineEdit>(settings, "txtTargetRangeYards")->text(),
                           control<QLineEdit>(settings, "txtZeroRangeYards")->text(),
                           control<QLineEdit>(settings, "txtTargetRangeMetres")->text(),
                           control<QLineEdit>(settings, "txtZeroRangeMetres")->text(),
                           control<QLineEdit>(settings, "txtTargetSpeed")->text()}),
              (QStringList{"100", "200", "100", "200", "10"}));
}

TEST_F(SettingsDialog, AboutShowsTheVersion) {
    TfrmAbout& about = *windowRegistry().frmAbout;
    store().sVersion = QStringLiteral("10.0.0");
    QString version;
    bool modal = false;
    // As in the focus test, the posted timer checks that About is modal and reads its label, then
    // presses Close to end the modal loop.
    QTimer::singleShot(0, &about, [&] {
        modal = QApplication::activeModalWidget() == &about;
        version = control<QLabel>(about, "lblQuarnVersion")->text();
        control<QPushButton>(about, "btnClose")->click();
    });
    control<QAction>(main, "mnuAbout")->trigger();
    EXPECT_TRUE(modal);
    // The label puts "Version: " in front of the stored version string.
    EXPECT_EQ(version, QStringLiteral("Version: 10.0.0"));
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quarn!"));
    // The fixed size and a loaded logo pixmap are part of the About box's design values.
    EXPECT_EQ(about.size(), QSize(235, 444));
    EXPECT_FALSE(control<QLabel>(about, "imgQuarnLogo")->pixmap().isNull());
}

} // namespace
