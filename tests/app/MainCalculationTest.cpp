// The main window's calculation driven through its controls.
#include "AppFixture.h"

#include "Errors.h"
#include "ShotStore.h"
#include "TargetPicture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>

#include "Controls.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The two checks are not negations of each other. menusEnabled needs all three items on and
// menusDisabled needs all three off, so a mixed state fails both.
class MainCalculation : public AppFixture {
protected:
    bool menusEnabled() const {
        return control<QMenu>(main, "mnuCalculate")->isEnabled() &&
               control<QAction>(main, "mnuMetres")->isEnabled() &&
               control<QAction>(main, "mnuYards")->isEnabled();
    }
    bool menusDisabled() const {
        return !control<QMenu>(main, "mnuCalculate")->isEnabled() &&
               !control<QAction>(main, "mnuMetres")->isEnabled() &&
               !control<QAction>(main, "mnuYards")->isEnabled();
    }
};

// The .308 demo load at 1000 yards with a 100-yard zero; shot --main gives velocity
// 1166.18, energy 507.27, path -416.6472, drift 0, lead 0, elevation 39.8588 MOA.
TEST_F(MainCalculation, DemoLoadAt1000Yards) {
    // The window is shown so that the focus check on the range field at the end can pass.
    showMainWindow();
    control<QPushButton>(main, "btnQuarn")->click();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(figures(), (QStringList{"1166", "507", "0.00", "0.00"}));
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 1000 Yards:"));
    EXPECT_EQ(text("lblSetSights"),
              QStringLiteral("Set sights to shoot -416.65 Inches Low at 1000 Yards for a 100 "
                             "Yards Zero"));
    // 39.8588 MOA at the 0.26 MOA per click used below gives 153.3, which is shown as 153 clicks.
    EXPECT_EQ(text("lblElevCorrection"), QStringLiteral("CLICKS:\r\nELEVATION: \r\n153"));

    // The display texts stay in the store for the other windows.
    const ShotStore& st = store();
    // The path is kept as text rounded to two decimals, so -416.6472 becomes -416.65, the same
    // figure the sentence shows.
    EXPECT_TRUE(st.vBulletPath.isText());
    EXPECT_EQ(st.vBulletPath.str(), QStringLiteral("-416.65"));
    EXPECT_EQ(st.vDropAtRange.str(), QStringLiteral("-456.86"));
    EXPECT_EQ(st.vVelocityAtRange.str(), QStringLiteral("1166"));
    EXPECT_EQ(st.sHighLow, QStringLiteral("Low"));
    EXPECT_EQ(st.iTargetRange, 1000);
    EXPECT_EQ(st.iZeroRange, 100);

    // The next range can be typed over the last one.
    EXPECT_TRUE(control<QLineEdit>(main, "txtTargetRange")->hasFocus());
    // Focus plus a full selection mean that the next typed range replaces 1000 without the field
    // being cleared first.
    EXPECT_EQ(control<QLineEdit>(main, "txtTargetRange")->selectedText(), QStringLiteral("1000"));
}

// shot --main iTargetRange=300 iZeroRange=200 vWindSpeed=10 iWindDirection=90: velocity
// 2104.23, energy 1651.57, drift 7.3392, path -8.8404, elevation 2.8075 MOA.
TEST_F(MainCalculation, CrosswindAt300YardsWithDriftDisplay) {
    setText("txtTargetRange", QStringLiteral("300"));
    setText("txtZeroRange", QStringLiteral("200"));
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("90"));
    // Checking the drift item switches the display: the wind and elevation clicks move to
    // lblWDcorrection and the separate elevation label is hidden.
    control<QAction>(main, "mnuShowWindDrift")->setChecked(true);
    main.btnQuarnClick();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    // Drift 7.3392 rounds to 7.34, velocity 2104.23 to 2104 and energy 1651.57 to 1652.
    EXPECT_EQ(figures(), (QStringList{"2104", "1652", "7.34", "0.00"}));
    EXPECT_EQ(text("lblSetSights"),
              QStringLiteral("Set sights to shoot -8.84 Inches Low at 300 Yards for a 200 Yards "
                             "Zero"));
    // 7.34 / (0.26 * 3) = 9.41 clicks of wind; 2.8075 / 0.26 = 10.8 clicks of elevation.
    EXPECT_EQ(text("lblWDcorrection"), QStringLiteral("CLICKS:\r\nWIND: 9\r\nELEV: 11"));
    EXPECT_FALSE(control<QLabel>(main, "lblWDcorrection")->isHidden());
    EXPECT_TRUE(control<QLabel>(main, "lblElevCorrection")->isHidden());
}

// shot --main vRangeUnitFactor=1.093 iTargetRange=300 iZeroRange=100: velocity 2056.03,
// energy 1576.78, path -19.3584, elevation 5.5895 MOA. Enter in the range field calculates.
TEST_F(MainCalculation, MetresThroughTheEnterKey) {
    // The unit name and factor go straight into the store rather than through the Metres menu
    // item; the caption and the sentence take the unit name from there.
    store().sRangeUnitName = QStringLiteral("Metres");
    store().vRangeUnitFactor = Number::f4Literal(1.093);
    setText("txtTargetRange", QStringLiteral("300"));
    // Emitting returnPressed stands in for the Enter key; the field's connection starts the same
    // calculation as the button.
    emit control<QLineEdit>(main, "txtTargetRange")->returnPressed();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(figures(), (QStringList{"2056", "1577", "0.00", "0.00"}));
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 300 Metres:"));
    EXPECT_EQ(text("lblSetSights"), QStringLiteral("Set sights to shoot -19.36 Inches Low at 300 "
                                                   "Metres for a 100 Metres Zero"));
    // 5.5895 MOA at 0.26 MOA per click is 21.498, which rounds to 21.
    EXPECT_EQ(text("lblElevCorrection"), QStringLiteral("CLICKS:\r\nELEVATION: \r\n21"));
}

TEST_F(MainCalculation, InputsReachTheStoreWithTheirKinds) {
    setAtmosphere("txtpressure", QStringLiteral("28.5"));
    main.btnQuarnClick();
    const ShotStore& st = store();
    // Temperature, altitude, humidity and wind speed are stored with the Integer kind, while
    // pressure, coefficient and sight height are stored as Double. The 28.5 typed for pressure
    // arrives unchanged.
    EXPECT_EQ(st.vTemperature.num().kind(), Kind::Integer);
    EXPECT_EQ(st.vAltitude.num().kind(), Kind::Integer);
    EXPECT_EQ(st.vHumidity.num().kind(), Kind::Integer);
    EXPECT_EQ(st.vWindSpeed.num().kind(), Kind::Integer);
    EXPECT_EQ(st.vPressure.num().kind(), Kind::Double);
    EXPECT_EQ(st.vPressure.num().toDouble(), 28.5);
    EXPECT_EQ(st.vBallisticCoefficient.num().kind(), Kind::Double);
    EXPECT_EQ(st.vSightHeight.num().kind(), Kind::Double);
    EXPECT_EQ(st.iMuzzleVelocity, 2650);
    EXPECT_EQ(st.iBulletWeight, 168);
    // The target speed used for the shot is taken from the stored setting.
    EXPECT_EQ(st.vTargetSpeed, st.vTargetSpeedSetting);
    EXPECT_EQ(st.vMOAAtZero.num().kind(), Kind::F4);
}

// One boundary case: field is a control's object name and text is what gets typed into it.
struct ValidationCase {
    const char* field;
    const char* text;
    const char* message; // nullptr: accepted
};

class Validation : public MainCalculation, public ::testing::WithParamInterface<ValidationCase> {};

// A good run at 300 with a 200 zero comes first, so the test can show that a refused input leaves
// that shot's figures and sentence as they were.
TEST_P(Validation, RejectsWithMessageFocusAndDisabledMenus) {
    const ValidationCase& c = GetParam();
    // The window is shown so that focus on the refused field can be checked.
    showMainWindow();
    setText("txtTargetRange", QStringLiteral("300"));
    setText("txtZeroRange", QStringLiteral("200"));
    main.btnQuarnClick();
    const QStringList before = figures();
    const QString sentenceBefore = text("lblSetSights");
    ASSERT_TRUE(fake.messages.isEmpty());

    setText(c.field, QString::fromLatin1(c.text));
    main.btnQuarnClick();
    // A null message means the input must pass: no message appears and the menus stay enabled.
    if (!c.message) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(menusEnabled());
        return;
    }
    // A refusal shows exactly one message, disables all three menu items and puts focus back on
    // the refused field.
    EXPECT_EQ(fake.messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_TRUE(menusDisabled());
    EXPECT_TRUE(main.findChild<QLineEdit*>(QLatin1String(c.field))->hasFocus());
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(text("lblSetSights"), sentenceBefore);
}

// These texts hold for the default unit name Yards; MessageNamesTheCurrentUnit covers another
// unit.
constexpr const char* kTargetMessage = "Enter Target Range between 1 and 2500 Yards";
constexpr const char* kZeroMessage = "Enter Zero Range between 1 and 2500 Yards";
constexpr const char* kAngleMessage = "Enter Firing Angle between -90 and 90 degrees";

// Each limit is tried on both sides. For both ranges 1 and 2500 pass, and for the angle 90 and -90
// pass. One step beyond each limit is refused, as are -5 for the target range and every empty
// field.
INSTANTIATE_TEST_SUITE_P(Limits, Validation,
                         ::testing::Values(ValidationCase{"txtTargetRange", "2500", nullptr},
                                           ValidationCase{"txtTargetRange", "1", nullptr},
                                           ValidationCase{"txtTargetRange", "2501", kTargetMessage},
                                           ValidationCase{"txtTargetRange", "0", kTargetMessage},
                                           ValidationCase{"txtTargetRange", "-5", kTargetMessage},
                                           ValidationCase{"txtTargetRange", "", kTargetMessage},
                                           ValidationCase{"txtZeroRange", "1", nullptr},
                                           ValidationCase{"txtZeroRange", "2500", nullptr},
                                           ValidationCase{"txtZeroRange", "2501", kZeroMessage},
                                           ValidationCase{"txtZeroRange", "0", kZeroMessage},
                                           ValidationCase{"txtZeroRange", "", kZeroMessage},
                                           ValidationCase{"txtFiringAngle", "90", nullptr},
                                           ValidationCase{"txtFiringAngle", "-90", nullptr},
                                           ValidationCase{"txtFiringAngle", "91", kAngleMessage},
                                           ValidationCase{"txtFiringAngle", "-91", kAngleMessage},
                                           ValidationCase{"txtFiringAngle", "", kAngleMessage}));

// Both the empty zero and the angle 91 would be refused, yet only the zero message appears. The
// checks stop at the first failure and test the zero before the angle.
TEST_F(MainCalculation, FirstFailingCheckWins) {
    setText("txtZeroRange", QString());
    setText("txtFiringAngle", QStringLiteral("91"));
    main.btnQuarnClick();
    EXPECT_EQ(fake.messages, QStringList{kZeroMessage});
}

// Only the unit word changes; the limit stays 1 to 2500 in metres just as in yards.
TEST_F(MainCalculation, MessageNamesTheCurrentUnit) {
    store().sRangeUnitName = QStringLiteral("Metres");
    setText("txtTargetRange", QStringLiteral("2501"));
    main.btnQuarnClick();
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Enter Target Range between 1 and 2500 Metres")});
}

// Nothing but a passing run is needed to enable the menus again after a refusal.
TEST_F(MainCalculation, MenusComeBackOnTheNextRunThatPasses) {
    setText("txtTargetRange", QStringLiteral("0"));
    main.btnQuarnClick();
    ASSERT_TRUE(menusDisabled());
    setText("txtTargetRange", QStringLiteral("300"));
    main.btnQuarnClick();
    EXPECT_TRUE(menusEnabled());
}

// A range or angle that is not a whole number is refused by the range checks and leaves
// the shot on screen; a load field that is not a number fails the calculation itself,
// which takes the shot's figures away.
TEST_F(MainCalculation, NonNumericTextsStopWithTheConversionMessage) {
    // withdrawn tells whether the failure clears all four figures or leaves those of the run
    // before.
    struct Case {
        const char* field;
        const char* text;
        const char* message;
        bool withdrawn;
    };
    const Case cases[] = {
        {"txtTargetRange", "abc", "'abc' is not a valid integer value", false},
        {"txtFiringAngle", "1.5", "'1.5' is not a valid integer value", false},
        {"txtmuzzlevelocity", "", "'' is not a valid integer value", true},
        {"txtballisticcoefficient", "0,462", "'0,462' is not a valid floating point value", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Each case starts from the good 1000-yard shot, with velocity 1166, so the figures before
        // the failure are known.
        AppFixture::setText("txtTargetRange", QStringLiteral("1000"));
        AppFixture::setText("txtFiringAngle", QStringLiteral("0"));
        AppFixture::setText("txtmuzzlevelocity", QStringLiteral("2650"));
        AppFixture::setText("txtballisticcoefficient", QStringLiteral("0.462"));
        main.btnQuarnClick();
        const QStringList before = figures();
        ASSERT_EQ(before[0], QStringLiteral("1166"));
        setText(c.field, QString::fromLatin1(c.text));
        fake.messages.clear();
        control<QPushButton>(main, "btnQuarn")->click(); // through the guard, as a user's click
        EXPECT_EQ(fake.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(menusEnabled()); // a conversion failure leaves the menus alone
        EXPECT_EQ(figures(), c.withdrawn ? QStringList(4, QString()) : before);
    }
}

// A stored 40 is planted first. The failing conversion of 59.5 leaves the stored temperature at
// 40, and no velocity is shown.
TEST_F(MainCalculation, DecimalTemperatureLeavesTheFirstInputUnchanged) {
    store().vTemperature = I(40);
    setAtmosphere("txtTemperature", QStringLiteral("59.5"));
    control<QPushButton>(main, "btnQuarn")->click();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("'59.5' is not a valid integer value")});
    EXPECT_EQ(store().vTemperature.num().intValue(), 40);
    EXPECT_EQ(text("lblShowVel"), QString());
}

// Each refusal of the engine, whatever the ranges, takes the shot before away; the
// range caption stays as it was.
TEST_F(MainCalculation, EngineErrorWithdrawsTheResults) {
    // Each case pairs a load with ranges that make the engine refuse. The last two use a velocity
    // of 300 and a 0.05 coefficient, which cannot carry to a 2500-yard target or to a 2500-yard
    // zero.
    struct Case {
        const char* velocity;
        const char* coefficient;
        const char* target;
        const char* zero;
        const char* messageStart;
    };
    const Case cases[] = {
        {"0", "0.462", "500", "100", "The muzzle velocity must be greater than 0."},
        {"-100", "0.462", "500", "100", "The muzzle velocity must be greater than 0."},
        {"2650", "0", "500", "100", "The ballistic coefficient must be greater than 0"},
        {"300", "0.05", "2500", "100", "Out of range: the bullet cannot reach this range"},
        {"300", "0.05", "100", "2500", "Out of range: the bullet cannot reach the zero range"},
    };
    showMainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messageStart);
        AppFixture::setText("txtmuzzlevelocity", QStringLiteral("2650"));
        AppFixture::setText("txtballisticcoefficient", QStringLiteral("0.462"));
        AppFixture::setText("txtTargetRange", QStringLiteral("1000"));
        AppFixture::setText("txtZeroRange", QStringLiteral("100"));
        main.btnQuarnClick();
        ASSERT_EQ(text("lblShowVel"), QStringLiteral("1166"));
        // The caption is kept to check that a refusal leaves it alone, while the figures, the
        // sentence, the elevation correction and the selection in the range field all go.
        const QString atRange = text("lblAtWhatRange");

        fake.messages.clear();
        setText("txtmuzzlevelocity", QString::fromLatin1(c.velocity));
        setText("txtballisticcoefficient", QString::fromLatin1(c.coefficient));
        setText("txtTargetRange", QString::fromLatin1(c.target));
        setText("txtZeroRange", QString::fromLatin1(c.zero));
        control<QPushButton>(main, "btnQuarn")->click();
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_TRUE(fake.messages[0].startsWith(QLatin1String(c.messageStart)))
            << fake.messages[0].toStdString();
        EXPECT_EQ(figures(), QStringList(4, QString()));
        EXPECT_EQ(text("lblSetSights"), QString());
        EXPECT_EQ(text("lblElevCorrection"), QString());
        EXPECT_EQ(text("lblAtWhatRange"), atRange);
        EXPECT_EQ(control<QLineEdit>(main, "txtTargetRange")->selectedText(), QString());
    }
}

// What the main window shows of its last shot: every figure, the sentence, and each
// part of the target picture that is shown, with its text.
class ShotOnScreen : public MainCalculation {
protected:
    // Builds one name=text entry per item in a fixed order. A hidden label, a hidden path box or a
    // hidden marker gives empty text, so two lists compare equal only when the screen shows the
    // same thing.
    QStringList shotOnScreen() const {
        QStringList shown;
        for (const char* name :
             {"lblShowVel", "lblShowEnergy", "lblShowDrift", "lblShowLead", "lblSetSights"})
            shown << QLatin1String(name) + QLatin1Char('=') + text(name);
        for (const char* name : {"lblElevCorrection", "lblWDcorrection", "lblShotOffTarget"}) {
            const QLabel* label = control<QLabel>(main, name);
            shown << QLatin1String(name) + QLatin1Char('=') +
                         (label->isHidden() ? QString() : label->text());
        }
        const QLineEdit* pathBox = control<QLineEdit>(main, "Shot1");
        shown << QStringLiteral("Shot1=") + (pathBox->isHidden() ? QString() : pathBox->text());
        // Whether the target picture shows main.shpBullet.
        const bool marker =
            control<TargetPicture>(main, "imgTargetMain")->isMarkerVisible(main.shpBullet);
        shown << QStringLiteral("marker=") + (marker ? QStringLiteral("shown") : QString());
        return shown;
    }
    // The same list with nothing shown but, while sights are locked, the lock-in sentence.
    QStringList nothingShown(const QString& sentence) const {
        QStringList shown = shotOnScreen();
        // Cutting each entry after its '=' keeps the names and drops every text.
        for (QString& entry : shown)
            entry.truncate(entry.indexOf(QLatin1Char('=')) + 1);
        // Entry 4 is lblSetSights, the fifth name in the first loop of shotOnScreen.
        shown[4] += sentence;
        return shown;
    }
};

// How the last shot was shown when a calculation fails.
struct ShownShot {
    // name also names each instantiated test, through the lambda at the end of the instantiation.
    const char* name;
    const char* targetRange; // the zero stays at 100
    bool driftDisplay;
    bool locked;
};

class AFailedCalculation : public ShotOnScreen, public ::testing::WithParamInterface<ShownShot> {};

// The fields may already hold another load when the calculation fails: no figure,
// sentence, correction or marker of the shot before may stay under it. The range
// caption stays, and while sights are locked so does the lock-in sentence. The next
// calculation that succeeds shows the shot whole again.
TEST_P(AFailedCalculation, LeavesNoFigureOfTheShotBefore) {
    const ShownShot& shot = GetParam();
    struct Failure {
        const char* weight;
        const char* velocity;
        const char* coefficient;
        const char* messageStart;
    };
    // Four failures. A weight of 5 with velocity 300 and coefficient 0.001 cannot reach the 100
    // zero. Then come a zero velocity, a zero coefficient, and an empty velocity that fails
    // conversion before the engine runs.
    const Failure failures[] = {
        {"5", "300", "0.001", "Out of range: the bullet cannot reach the zero range"},
        {"168", "0", "0.462", "The muzzle velocity must be greater than 0."},
        {"168", "2650", "0", "The ballistic coefficient must be greater than 0"},
        {"168", "", "0.462", "'' is not a valid integer value"},
    };
    showMainWindow();
    setAtmosphere("txtwindspeed", QStringLiteral("10"));
    setAtmosphere("txtWindDirection", QStringLiteral("90"));
    // trigger toggles the checkable drift item from off to on.
    if (shot.driftDisplay)
        control<QAction>(main, "mnuShowWindDrift")->trigger();
    setText("txtTargetRange", QString::fromLatin1(shot.targetRange));
    setText("txtZeroRange", QStringLiteral("100"));
    main.btnQuarnClick();
    // The lock goes on after the shot, so the locked cases fail with the target range set to the
    // zero and the lock-in sentence on screen.
    if (shot.locked)
        control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    ASSERT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    // A snapshot of the whole shot, which each recovery run below must show again.
    const QStringList shown = shotOnScreen();
    const QString sentence = text("lblSetSights");
    const QString atRange = text("lblAtWhatRange");

    for (const Failure& f : failures) {
        SCOPED_TRACE(f.messageStart);
        fake.messages.clear();
        setText("txtbulletweight", QString::fromLatin1(f.weight));
        setText("txtmuzzlevelocity", QString::fromLatin1(f.velocity));
        setText("txtballisticcoefficient", QString::fromLatin1(f.coefficient));
        control<QPushButton>(main, "btnQuarn")->click();
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_TRUE(fake.messages[0].startsWith(QLatin1String(f.messageStart)))
            << fake.messages[0].toStdString();
        // With the lock on, the lock-in sentence is the one text that stays; unlocked, the
        // sentence goes with everything else.
        EXPECT_EQ(shotOnScreen(), nothingShown(shot.locked ? sentence : QString()));
        EXPECT_EQ(text("lblAtWhatRange"), atRange);

        // The good load is restored and run after each failure, so every failure starts from the
        // full shot.
        fake.messages.clear();
        setText("txtbulletweight", QStringLiteral("168"));
        setText("txtmuzzlevelocity", QStringLiteral("2650"));
        setText("txtballisticcoefficient", QStringLiteral("0.462"));
        control<QPushButton>(main, "btnQuarn")->click();
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
        EXPECT_EQ(shotOnScreen(), shown);
    }
}

// The last argument names each instance after its name field instead of a number.
INSTANTIATE_TEST_SUITE_P(Shots, AFailedCalculation,
                         ::testing::Values(ShownShot{"OnTarget", "100", false, false},
                                           ShownShot{"OffTarget", "1000", false, false},
                                           ShownShot{"WithDrift", "100", true, false},
                                           ShownShot{"OffTargetWithDrift", "1000", true, false},
                                           ShownShot{"Locked", "300", false, true},
                                           ShownShot{"LockedWithDrift", "300", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The failing shot at the target range leaves no path to lock in: switching the lock
// on then shows no sentence of the shot before.
TEST_F(ShotOnScreen, LockingInAfterAFailedCalculationShowsNoPathOfTheShotBefore) {
    // A good 300-yard shot with a 100 zero comes first. Then a velocity of 300 with a 0.05
    // coefficient fails to reach 2500 yards.
    setText("txtTargetRange", QStringLiteral("300"));
    setText("txtZeroRange", QStringLiteral("100"));
    main.btnQuarnClick();
    ASSERT_FALSE(text("lblSetSights").isEmpty());
    setText("txtTargetRange", QStringLiteral("2500"));
    setText("txtmuzzlevelocity", QStringLiteral("300"));
    setText("txtballisticcoefficient", QStringLiteral("0.05"));
    control<QPushButton>(main, "btnQuarn")->click();
    ASSERT_EQ(fake.messages.size(), 1);
    ASSERT_TRUE(fake.messages[0].startsWith(
        QLatin1String("Out of range: the bullet cannot reach this range")));

    fake.messages.clear();
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true); // at the zero range: it flies
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_EQ(store().iSightsLocked, 1);
    // Velocity appears from the lock's run at the zero range, yet the sentence stays empty.
    EXPECT_EQ(text("lblSetSights"), QString());
    EXPECT_FALSE(text("lblShowVel").isEmpty());
}

// Equal range texts give the " - " word with spaces of its own, so the sentence shows two spaces
// on either side of the dash.
TEST_F(MainCalculation, EqualRangeTextsGiveTheDash) {
    setText("txtTargetRange", QStringLiteral("200"));
    setText("txtZeroRange", QStringLiteral("200"));
    main.btnQuarnClick();
    EXPECT_EQ(store().sHighLow, QStringLiteral(" - "));
    EXPECT_EQ(text("lblSetSights"),
              QStringLiteral("Set sights to shoot 0 Inches  -  at 200 Yards for a 200 Yards Zero"));

    // 0200 is the same range as 200 but a different text, so the dash is not chosen and the zero
    // path reads High. The typed text also appears unchanged in the sentence.
    setText("txtZeroRange", QStringLiteral("0200"));
    main.btnQuarnClick();
    EXPECT_EQ(
        text("lblSetSights"),
        QStringLiteral("Set sights to shoot 0 Inches High at 200 Yards for a 0200 Yards Zero"));
}

// At 2500 yards with the 100 zero the path is -6931.36, far below -500, and it still reads Low.
TEST_F(MainCalculation, LongRangeBelowMinus500ReadsLow) {
    setText("txtTargetRange", QStringLiteral("2500"));
    main.btnQuarnClick();
    EXPECT_EQ(store().sHighLow, QStringLiteral("Low"));
    EXPECT_TRUE(
        text("lblSetSights").startsWith(QStringLiteral("Set sights to shoot -6931.36 Inches Low")))
        << text("lblSetSights").toStdString();
}

// A weight of 0 gives zero energy, which shows as an empty label rather than 0.
TEST_F(MainCalculation, EnergyThatRoundsToZeroIsEmpty) {
    setText("txtbulletweight", QStringLiteral("0"));
    main.btnQuarnClick();
    EXPECT_EQ(text("lblShowEnergy"), QString());
}

// Each trigger recalculates, shows the elevation in the new unit and leaves only that item
// checked, with exactly one of the three flags set.
TEST_F(MainCalculation, CorrectionUnitMenusAreExclusiveAndRecalculate) {
    setText("txtTargetRange", QStringLiteral("300"));
    setText("txtZeroRange", QStringLiteral("200"));
    struct Case {
        QAction* item;
        const char* text;
    };
    // Elevation 2.8075 MOA with a 1/4 MOA scope.
    const Case cases[] = {{control<QAction>(main, "mnuMOAWC"), "MOA:\r\nELEVATION: \r\n2.81"},
                          {control<QAction>(main, "mnuMILSWC"), "MILS:\r\nELEVATION: \r\n0.82"},
                          {control<QAction>(main, "mnuClicksWC"), "CLICKS:\r\nELEVATION: \r\n11"}};
    // From 2.8075 MOA: MOA shows 2.81. Times 0.2909 mils per MOA gives 0.8167, shown as 0.82. Over
    // 0.26 per click gives 10.8, shown as 11.
    for (const Case& c : cases) {
        c.item->trigger();
        EXPECT_EQ(text("lblElevCorrection"), QString::fromLatin1(c.text));
        for (QAction* item :
             {control<QAction>(main, "mnuClicksWC"), control<QAction>(main, "mnuMOAWC"),
              control<QAction>(main, "mnuMILSWC")})
            EXPECT_EQ(item->isChecked(), item == c.item) << item->objectName().toStdString();
        // The three flags sum to one, so the window's own state agrees with the checked item.
        EXPECT_EQ(int(main.bWCCLICKS) + int(main.bWCMOA) + int(main.bWCMILS), 1);
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

// The first run with the fixture's scope sets the click value. An unknown precision text then
// leaves the clicks line without a number and the stored click value unchanged, with no message.
TEST_F(MainCalculation, UnknownScopeShowsNoClicksAndKeepsTheLastClickValue) {
    main.btnQuarnClick();
    EXPECT_EQ(store().vClickValue.num().count(), 2600);
    store().sScopePrecision = QStringLiteral("my own scope");
    main.btnQuarnClick();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(text("lblElevCorrection"), QStringLiteral("CLICKS:\r\nELEVATION: \r\n"));
    EXPECT_EQ(store().vClickValue.num().count(), 2600);
}

TEST_F(MainCalculation, ActivationRecalculatesOnlyOnceAfterTheGraph) {
    main.btnQuarnClick();
    setText("txtTargetRange", QStringLiteral("300"));
    main.FormActivate();
    // Activation without bRecalcOnActivate leaves the shot alone, so the velocity is still that of
    // the 1000-yard run.
    EXPECT_EQ(text("lblShowVel"), QStringLiteral("1166")); // no flag, no calculation

    store().bRecalcOnActivate = true;
    // With the flag set, activation recalculates at the typed 300 and clears the flag, so the next
    // activation at 500 changes nothing.
    main.FormActivate();
    EXPECT_FALSE(store().bRecalcOnActivate);
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 300 Yards:"));

    setText("txtTargetRange", QStringLiteral("500"));
    main.FormActivate();
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 300 Yards:"));
}

TEST_F(MainCalculation, FailedRecalculationOnActivationIsNotRepeated) {
    store().bRecalcOnActivate = true;
    setText("txtmuzzlevelocity", QStringLiteral("0"));
    // The QuarnError from the zero velocity leaves FormActivate uncaught. The flag is already
    // clear, though, so a later activation does not retry the failing run.
    EXPECT_THROW(main.FormActivate(), QuarnError);
    EXPECT_FALSE(store().bRecalcOnActivate);
}

// The main window is the program: closing it ends the event loop even while
// another window is open beside it, which closes too.
TEST_F(MainCalculation, ClosingTheMainWindowEndsTheProgram) {
    QWidget beside;
    beside.show();
    main.show();
    // Posting the close with a zero timer makes it run inside the event loop started below.
    QTimer::singleShot(0, &main, [this] { main.close(); });
    bool timedOut = false;
    // A five-second guard owned by the other window ends the loop with 1 if closing the main
    // window does not end it. exec returning 0 shows that the close did.
    QTimer::singleShot(5000, &beside, [&timedOut] {
        timedOut = true;
        QApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(beside.isVisible()); // closed with it
}

// Other windows and the user state address the menu items by these names.
TEST_F(MainCalculation, MenuBarHoldsEveryItemByNameAndText) {
    // The expected depth-first order: each menu as name:title followed by its items, with
    // separators as "-". In Qt texts "&" marks a mnemonic and "&&" is a literal ampersand.
    const QStringList expected = {
        "mnuSettings:Settings",
        "mnuMyGuns:Guns",
        "mnuMyLoads:Loads",
        "-",
        "mnuSightInTrg:Sight-In/Zero Target",
        "-",
        "mnuSetTargetSize:Target Type-Size",
        "mnuDefault10:Circle - 10\" Diameter (0.5\" Spacing between Rings) - 100-200 yard/metre "
        "target",
        "mnu20inchTrg:Circle - 20\" Diameter (1\") - 300-500 yard/metre target",
        "mnu40inchTrg:Circle - 40\" Diameter (2\") - 600-800 yard/metre target",
        "mnu80inchTrg:Circle - 80\" Diameter (4\") - 900-1000 yard/metre target",
        "-",
        "mnuSquare20inchTrg:Square - 20\" Height (1\" squares)",
        "mnuSquare40inchTrg:Square - 40\" Height (2\" squares)",
        "-",
        "mnuSightInTarget:Sight-In - 1\" Squares - 50-100 yard/metre target",
        "-",
        "mnuargongtarget8:AR500 Gong Target - 8 Inch",
        "mnuargongtarget16:AR500 Gong Target - 16 Inch",
        "-",
        "mnuShowWindDrift:Show &Bullet Drift on Target",
        "mnuWCUnits:Show Scope Adjustments In...",
        "mnuClicksWC:CLICKS",
        "mnuMOAWC:MOA",
        "mnuMILSWC:MILS",
        "mnuSetWindSpeedDir:Set Wind Speed/Direction",
        "-",
        "mnuTargetSpeed:&Target Speed",
        "mnuRangeDefaults:Range Defaults",
        "-",
        "mnuMetres:Metres",
        "mnuYards:Yards",
        "-",
        "mnuResetSizes:Reset ALL Window Sizes",
        "-",
        "mnuExit:Exit",
        "mnuCalculate:Calculate",
        "mnuOptimiseLoad:&Optimise Load",
        "-",
        "mnuBallisticReport:&Ballistic Report",
        "mnuGraphTrajectory:&Graph Trajectory",
        "-",
        "mnuClicksZero:Clicks To ZERO",
        "mnuGunPistolRecoil:Gun Recoil",
        "-",
        "mnuCompareLoads:&Compare Loads",
        "mnuAtmosphericConditions:Atmospheric Conditions",
        "mnuChangeAtmosphericConditions:&Change Atmospheric Conditions",
        "mnuLoadGunData:Load && Gun Data",
        "mnuSaveToDisk:&BackUp/Restore",
        "mnuHelp:Help",
        "mnuContents:&Contents",
        "mnuLatestVersion:Using Latest Version Of Quarn!?",
        "-",
        "mnuAbout:About Quarn!",
    };
    QStringList items;
    // Declared as std::function so that the lambda can call itself for each submenu; a submenu's
    // own entry comes before the entries of its actions.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator()) {
                items << QStringLiteral("-");
            } else if (QMenu* menu = action->menu()) {
                items << menu->objectName() + QLatin1Char(':') + menu->title();
                walk(menu->actions());
            } else {
                items << action->objectName() + QLatin1Char(':') + action->text();
            }
        }
    };
    walk(main.menuBar()->actions());
    EXPECT_EQ(items, expected);
    // Spot checks that these items are checkable, which setChecked and the checked states tested
    // elsewhere depend on.
    for (const char* name :
         {"mnuMetres", "mnuYards", "mnuShowWindDrift", "mnuClicksWC", "mnuSquare40inchTrg"})
        EXPECT_TRUE(main.findChild<QAction*>(QLatin1String(name))->isCheckable()) << name;
}

} // namespace
