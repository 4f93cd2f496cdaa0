// Lock-in sights: the switch, what it freezes and the sentence it keeps.
#include "AppFixture.h"

#include "ShotStore.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include "Controls.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// Every test starts from a calculated shot at 300 yards with a 200-yard zero. The constructor
// fills both range fields and calls the button handler directly, so the 300-yard sentence is on
// screen before any lock.
class LockIn : public AppFixture {
protected:
    LockIn() {
        setText("txtTargetRange", QStringLiteral("300"));
        setText("txtZeroRange", QStringLiteral("200"));
        main.btnQuarnClick();
    }

    // Everything that the lock freezes, with its enabled state.
    std::vector<bool> frozenControlsEnabled() const {
        // Seven entries in a fixed order: the zero range field and its label, both buttons, their
        // two menu items and the Calculate menu. The tests compare against vectors of seven equal
        // values, so adding a control here means changing those counts too.
        return {control<QLineEdit>(main, "txtZeroRange")->isEnabled(),
                control<QLabel>(main, "lblZeroRange")->isEnabled(),
                control<QPushButton>(main, "btnMyGuns")->isEnabled(),
                control<QPushButton>(main, "btnMyLoads")->isEnabled(),
                control<QAction>(main, "mnuMyGuns")->isEnabled(),
                control<QAction>(main, "mnuMyLoads")->isEnabled(),
                control<QMenu>(main, "mnuCalculate")->isEnabled()};
    }

    // This is the sentence the fixture's run shows while unlocked. The locked sentence keeps the
    // same figures and ranges behind a different opening.
    const QString sentenceAt300 =
        QStringLiteral("Set sights to shoot -8.84 Inches Low at 300 Yards for a 200 Yards Zero");
};

TEST_F(LockIn, SwitchingOnFreezesTheZeroAndKeepsTheSentence) {
    ASSERT_EQ(text("lblSetSights"), sentenceAt300);
    control<QCheckBox>(main, "chkAdjustSights")
        ->setChecked(true); // a switch set from code runs its handler

    const ShotStore& st = store();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(st.iSightsLocked, 1);
    EXPECT_FALSE(control<QFrame>(main, "LockInColorBox")->isHidden());
    // Locking copies the zero range text into the target range field and keeps the typed 300 in
    // the store, which is what switching off puts back.
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("200"));
    EXPECT_EQ(st.sSavedTargetRangeText, QStringLiteral("300"));
    EXPECT_EQ(st.sSavedSightsText, sentenceAt300);
    EXPECT_EQ(text("lblSetSights"),
              QStringLiteral("Sights Locked-in To Shoot -8.84 Inches Low at 300 Yards for a 200 "
                             "Yards Zero"));
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 200 Yards:"));
    EXPECT_EQ(frozenControlsEnabled(), std::vector<bool>(7, false));
    // The calculation at the zero range shows its path in the path box.
    EXPECT_EQ(figures(), (QStringList{"2279", "1937", "0.00", "0.00"}));
    EXPECT_FALSE(control<QLineEdit>(main, "Shot1")->isHidden());
    EXPECT_EQ(control<QLineEdit>(main, "Shot1")->text(), QStringLiteral("0.00"));
}

TEST_F(LockIn, OtherRangesWhileLockedKeepTheLockInSentence) {
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    const QString lockSentence = text("lblSetSights");
    setText("txtTargetRange", QStringLiteral("500"));
    control<QPushButton>(main, "btnQuarn")->click();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(text("lblSetSights"), lockSentence);
    // The caption follows the new 500 while the sentence stays. A velocity other than the 2279 of
    // the zero range shows that the calculation really ran at 500.
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 500 Yards:"));
    EXPECT_NE(text("lblShowVel"), QStringLiteral("2279"));
    EXPECT_FALSE(control<QMenu>(main, "mnuCalculate")->isEnabled()); // stays off while locked
}

TEST_F(LockIn, SwitchingOffPutsTheTargetRangeBackAndRecalculates) {
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    setText("txtTargetRange", QStringLiteral("500"));
    main.btnQuarnClick();
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(false);

    EXPECT_EQ(store().iSightsLocked, 0);
    EXPECT_TRUE(control<QFrame>(main, "LockInColorBox")->isHidden());
    EXPECT_TRUE(control<QLineEdit>(main, "Shot1")->isHidden());
    // The saved 300 comes back and the shot is recalculated there, giving the unlocked 300-yard
    // figures 2104 and 1652 instead of the zero range's 2279 and 1937.
    EXPECT_EQ(text("txtTargetRange"), QStringLiteral("300"));
    EXPECT_EQ(text("lblSetSights"), sentenceAt300);
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 300 Yards:"));
    EXPECT_EQ(frozenControlsEnabled(), std::vector<bool>(7, true));
    EXPECT_EQ(figures(), (QStringList{"2104", "1652", "0.00", "0.00"}));
}

// The rejected 9999 disables the menus, so switching the lock off has to enable them again. That
// includes mnuYards, which is not in the list the lock freezes.
TEST_F(LockIn, SwitchingOffEnablesCalculateAfterARejectedInput) {
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    setText("txtTargetRange", QStringLiteral("9999"));
    main.btnQuarnClick();
    ASSERT_EQ(fake.messages.size(), 1);
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(false);
    EXPECT_TRUE(control<QMenu>(main, "mnuCalculate")->isEnabled());
    EXPECT_TRUE(control<QAction>(main, "mnuYards")->isEnabled());
}

TEST_F(LockIn, SentenceUsesThisWindowsPathWhateverAnotherWindowLeft) {
    // The report or the graph ran the engine since and left a number in the store.
    store().vBulletPath = D(12.3456789);
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    EXPECT_TRUE(fake.messages.isEmpty());
    // The -8.84 comes from this window's own calculation, not from the 12.3456789 planted in the
    // store.
    EXPECT_EQ(text("lblSetSights"),
              QStringLiteral("Sights Locked-in To Shoot -8.84 Inches Low at 300 Yards for a 200 "
                             "Yards Zero"));
}

// Locking copies the zero text 0 into the target range field, so the target range check refuses it
// and the message names Target Range. The lock stays on all the same.
TEST_F(LockIn, RejectedZeroRangeIsReportedAfterTheLockIsOn) {
    setText("txtZeroRange", QStringLiteral("0"));
    control<QCheckBox>(main, "chkAdjustSights")->setChecked(true);
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Enter Target Range between 1 and 2500 Yards")});
    EXPECT_EQ(store().iSightsLocked, 1);
}

} // namespace
