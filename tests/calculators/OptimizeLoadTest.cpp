// The optimiser window: the stored zone choice and its fall-back, the custom zone
// check, a search with its results and report sentences, a load without an optimum,
// the transfer to the main window and what every close stores.
#include "CalculatorToolsFixture.h"

#include "MainWindow.h"
#include "OptimizeLoad.h"
#include "ShotStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

class OptimizeLoadTest : public CalculatorToolsFixture {
protected:
    OptimizeLoadTest() : window(*windowRegistry().frmOptimizeLoad) {}
    // The window belongs to the registry and outlives the test, so it is hidden for the next one.
    ~OptimizeLoadTest() override { window.hide(); }

    // Opens the window with a stored choice, after a main calculation as the program
    // does it (the search starts from the store that calculation leaves).
    void open(const QString& checkedZone, const QString& vitalZone = QStringLiteral("6"),
              const QString& customZone = QStringLiteral("8")) {
        // The choice is written into the store before the main calculation and before showing.
        // Showing is when the tests find the matching zone selected.
        ShotStore& st = store();
        st.sCheckedZone = checkedZone;
        st.sVitalZone = vitalZone;
        st.sCustomVitalZone = customZone;
        // btnQuarnClick runs the main window's calculation, and the search starts from the store
        // it leaves.
        main.btnQuarnClick();
        window.show();
        window.activateWindow();
        // processEvents lets showing and activating finish before the checks, focus among them.
        QApplication::processEvents();
    }

    // The button name is spelled as the window has it.
    void find() { button(window, "cmdFindOptimimumSettings").click(); }

    // The heading's visibility decides, and the other three widgets must match it, so a half-shown
    // result fails. isHidden reads each widget's own hidden flag, which does not depend on the
    // window being shown.
    bool resultsShown() {
        const bool heading = !window.findChild<QWidget*>("lblOptimumHeading")->isHidden();
        EXPECT_EQ(!window.findChild<QWidget*>("lblSetSights")->isHidden(), heading);
        EXPECT_EQ(!window.findChild<QWidget*>("lblOptimumOutput")->isHidden(), heading);
        EXPECT_EQ(!window.findChild<QWidget*>("btnTransferMW")->isHidden(), heading);
        return heading;
    }

    QLineEdit& customZone() { return edit(window, "txtCustomZone"); }

    TfrmOptimizeLoad& window;
};

// The demo load with a 6-inch zone and its 100-yard target.
const QString kDemoOutput = QStringLiteral(
    "2.67 Inches high at 100 Yards for a 220 Yards Zero.\r\n Point blank range is at 260 Yards");

// checkedZone is the stored key (vz1 to vz4 for the presets, vz5 for custom). vitalZone is the
// stored preset text, button is the radio expected to be checked, and zone is the number expected
// in the store's vital zone.
struct StoredChoiceCase {
    const char* name;
    const char* checkedZone;
    const char* vitalZone;
    const char* button;
    int zone;
};

class StoredChoice : public OptimizeLoadTest,
                     public ::testing::WithParamInterface<StoredChoiceCase> {};

// After opening, the store's vital zone holds the chosen zone's number. The custom text field and
// all results stay hidden until a search.
TEST_P(StoredChoice, SelectsItsZoneWithTheResultsHidden) {
    const StoredChoiceCase& c = GetParam();
    open(QLatin1String(c.checkedZone), QLatin1String(c.vitalZone));
    EXPECT_TRUE(button(window, c.button).isChecked());
    EXPECT_EQ(store().vVitalZone.num(), I(c.zone));
    EXPECT_TRUE(customZone().isHidden());
    EXPECT_FALSE(resultsShown());
}

INSTANTIATE_TEST_SUITE_P(
    OptimizeLoad, StoredChoice,
    ::testing::Values(StoredChoiceCase{"Varmints", "vz1", "3", "rd3InchVZ", 3},
                      StoredChoiceCase{"Boar", "vz2", "5", "rd5InchVZ", 5},
                      StoredChoiceCase{"Whitetail", "vz3", "6", "rd6InchVZ", 6},
                      StoredChoiceCase{"Buffalo", "vz4", "10", "rd10InchVZ", 10},
                      // No stored choice: the last preset zone stands in ...
                      StoredChoiceCase{"NoneWithTheLastPreset", "", "10", "rd10InchVZ", 10},
                      // ... or, without one, the whitetail zone.
                      StoredChoiceCase{"UnknownWithoutPreset", "vz9", "", "rd6InchVZ", 6}),
    [](const auto& info) { return std::string(info.param.name); });

// vz5 selects the custom choice, whose field shows the stored custom text rather than the preset.
TEST_F(OptimizeLoadTest, TheStoredCustomChoiceShowsItsTextAndALaterClickTheLastPreset) {
    open(QStringLiteral("vz5"), QStringLiteral("5"), QStringLiteral("7.5"));
    EXPECT_TRUE(button(window, "rdCustomZone").isChecked());
    EXPECT_FALSE(customZone().isHidden());
    EXPECT_EQ(customZone().text(), QStringLiteral("7.5"));

    button(window, "rd3InchVZ").click();
    EXPECT_TRUE(customZone().isHidden());
    // Clicking custom again fills its field with 5, the preset stored when the window opened, not
    // the 3 clicked in between, and gives it focus.
    button(window, "rdCustomZone").click();
    EXPECT_EQ(customZone().text(), QStringLiteral("5"));
    EXPECT_TRUE(customZone().hasFocus());
}

// The 6-inch zone gives a 220-yard zero with the sights 2.67 high at 100 and a point-blank range
// of 260. The same numbers go into the window's members and into two report sentences in the
// store.
TEST_F(OptimizeLoadTest, ASearchShowsTheResultsAndLeavesTheReportItsSentences) {
    open(QStringLiteral("vz3"));
    find();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
    EXPECT_TRUE(resultsShown());
    EXPECT_EQ(label(window, "lblOptimumOutput").text(), kDemoOutput);
    EXPECT_EQ(window.SightIn, QStringLiteral("2.67"));
    EXPECT_EQ(window.MaxOrdDistance, 220);
    EXPECT_EQ(window.InitialTargetRange, 100);
    EXPECT_EQ(window.PointBlankRange, 260);

    const ShotStore& st = store();
    EXPECT_EQ(st.sOptimumSights, QStringLiteral("Target/Vital Zone: 6 inches - Set Sights To "
                                                "Shoot 2.67 Inches High At 100 Yards For A 220 "
                                                "Yards Zero."));
    EXPECT_EQ(st.sOptimumPBR, QStringLiteral("Point Blank Range Is At 260 Yards"));
    // The search leaves a target range of 0 in the store. Closing or transferring brings the main
    // window's 100 back.
    EXPECT_EQ(st.iTargetRange, 0);
    EXPECT_TRUE(fake.wasBusy);
    EXPECT_EQ(fake.busyDepth, 0);

    // Another zone hides the results of this one.
    button(window, "rd10InchVZ").click();
    EXPECT_FALSE(resultsShown());
}

// The custom text "6.0" is kept as typed in the store and the report, while the output matches the
// 6-inch preset's.
TEST_F(OptimizeLoadTest, TheCustomZoneTextGoesIntoTheReportAsTyped) {
    open(QStringLiteral("vz5"), QStringLiteral("6"), QStringLiteral("6.0"));
    find();
    EXPECT_EQ(store().vVitalZone, Tagged::text(QStringLiteral("6.0")));
    EXPECT_TRUE(store().sOptimumSights.startsWith(QStringLiteral("Target/Vital Zone: 6.0 inches")));
    EXPECT_EQ(label(window, "lblOptimumOutput").text(), kDemoOutput);
}

struct CustomZoneCase {
    const char* name;
    const char* text;
    bool accepted;
};

class CustomZone : public OptimizeLoadTest, public ::testing::WithParamInterface<CustomZoneCase> {};

// Focus is put on the search button first, so focus on the custom field afterwards shows the
// refusal moved it there. 1 and 20 are accepted, 0.5 and 25 are not.
TEST_P(CustomZone, IsANumberFrom1To20) {
    open(QStringLiteral("vz5"));
    customZone().setText(QLatin1String(GetParam().text));
    button(window, "cmdFindOptimimumSettings").setFocus();
    find();
    EXPECT_EQ(resultsShown(), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
        return;
    }
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Enter valid Vital Zone between 1 and 20 Inches")});
    EXPECT_TRUE(customZone().hasFocus());
    // No report sentence is written when the zone is refused.
    EXPECT_TRUE(store().sOptimumSights.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(OptimizeLoad, CustomZone,
                         ::testing::Values(CustomZoneCase{"Empty", "", false},
                                           CustomZoneCase{"Zero", "0", false},
                                           CustomZoneCase{"Half", "0.5", false},
                                           CustomZoneCase{"TwentyFive", "25", false},
                                           CustomZoneCase{"Negative", "-3", false},
                                           CustomZoneCase{"One", "1", true},
                                           CustomZoneCase{"Twenty", "20", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Settings belong to the zone on screen: a custom zone the next search refuses, or
// any change of it, withdraws them, and the transfer then writes nothing.
struct StaleOptimumCase {
    const char* name;
    const char* zone;
    bool find;           // searched again with it
    const char* message; // "" for none
};

class StaleOptimum : public OptimizeLoadTest,
                     public ::testing::WithParamInterface<StaleOptimumCase> {};

// The custom zone 6 first gives the same output as the 6-inch preset. The ASSERTs make sure there
// is a result to withdraw.
TEST_P(StaleOptimum, IsWithdrawnAndTransfersNothing) {
    const StaleOptimumCase& c = GetParam();
    open(QStringLiteral("vz5"), QStringLiteral("6"), QStringLiteral("6"));
    find();
    ASSERT_TRUE(resultsShown());
    ASSERT_EQ(label(window, "lblOptimumOutput").text(), kDemoOutput);

    customZone().setText(QLatin1String(c.zone));
    // Edited has find set to false: only the text changes, with no search and no message.
    if (c.find)
        find();
    EXPECT_EQ(fake.messages, *c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
    EXPECT_FALSE(resultsShown());
    EXPECT_EQ(label(window, "lblOptimumOutput").text(), QString());
    EXPECT_FALSE(button(window, "btnTransferMW").isEnabled());
    // Called directly because the button is disabled. The main window's zero field keeps 100 and
    // the window stays open.
    window.btnTransferMWClick();
    EXPECT_EQ(mainText("txtZeroRange"), QStringLiteral("100"));
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    OptimizeLoad, StaleOptimum,
    ::testing::Values(StaleOptimumCase{"TwentyFive", "25", true,
                                       "Enter valid Vital Zone between 1 and 20 Inches"},
                      StaleOptimumCase{"NotANumber", "abc", true,
                                       "'abc' is not a valid floating point value"},
                      StaleOptimumCase{"Edited", "8", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptimizeLoadTest, ACustomZoneThatIsNoNumberGetsTheConversionMessage) {
    open(QStringLiteral("vz5"));
    customZone().setText(QStringLiteral("six"));
    find();
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("'six' is not a valid floating point value")});
    EXPECT_FALSE(resultsShown());
}

// A successful 3-inch search comes first. The empty report strings afterwards therefore show the
// earlier settings were cleared, not merely never written.
TEST_F(OptimizeLoadTest, ALoadWithoutOptimumSaysSoAndForgetsTheEarlierSettings) {
    open(QStringLiteral("vz1"));
    find();
    ASSERT_TRUE(resultsShown());
    ASSERT_FALSE(store().sOptimumSights.isEmpty());

    // A sight line this far below the bore puts the bullet half the 3-inch zone above it
    // at the muzzle already.
    setMain("txtsightheight", QStringLiteral("-10"));
    // Recalculates so the store carries the new sight height before the search.
    main.btnQuarnClick();
    find();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("No Optimum Settings found: the bullet "
                                                        "leaves half the Vital Zone within 5 "
                                                        "Yards")});
    EXPECT_FALSE(resultsShown());
    // The found zero distance is reset to 0 along with the hidden results.
    EXPECT_EQ(window.MaxOrdDistance, 0);
    EXPECT_TRUE(store().sOptimumSights.isEmpty());
    EXPECT_TRUE(store().sOptimumPBR.isEmpty());
    EXPECT_EQ(fake.busyDepth, 0);

    // With no settings there is nothing to transfer: the zero field keeps 100 and the window stays
    // open.
    window.btnTransferMWClick();
    EXPECT_EQ(mainText("txtZeroRange"), QStringLiteral("100"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(OptimizeLoadTest, ASearchTheEngineCannotFinishLeavesNoEarlierSettingsEither) {
    open(QStringLiteral("vz3"));
    find();
    ASSERT_TRUE(resultsShown());

    // A zero far beyond the reach of a slow bullet.
    store().iZeroRange = 2500;
    // These go straight into the store, with no main calculation after them, so the search runs
    // from them as written. Only the start of the engine's message is checked.
    store().iMuzzleVelocity = 400;
    find();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages.front().startsWith(
        QStringLiteral("Out of range: the bullet cannot reach the zero range")));
    EXPECT_FALSE(resultsShown());
    EXPECT_TRUE(store().sOptimumSights.isEmpty());
    EXPECT_TRUE(store().sOptimumPBR.isEmpty());
    EXPECT_EQ(fake.busyDepth, 0);
}

// Transfer writes the found 220 into the main window's zero field, lets the main window calculate
// and hides the optimiser.
TEST_F(OptimizeLoadTest, TransferPutsTheZeroIntoTheMainWindowRecalculatesAndCloses) {
    open(QStringLiteral("vz3"));
    find();
    button(window, "btnTransferMW").click();
    EXPECT_EQ(mainText("txtZeroRange"), QStringLiteral("220"));
    EXPECT_FALSE(window.isVisible());
    // The main window's last calculation was made with the new zero.
    EXPECT_EQ(store().iZeroRange, 220);
    EXPECT_EQ(store().iTargetRange, 100);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
}

struct ClosingCase {
    const char* name;
    const char* button;
    const char* vitalZone;
    const char* checkedZone;
};

class Closing : public OptimizeLoadTest, public ::testing::WithParamInterface<ClosingCase> {};

// Each preset is clicked after a search and the window is closed with btnClose. The store keeps
// the preset's text and key, and the main window's target range is back.
TEST_P(Closing, StoresThePresetChoiceAndRecalculatesTheMainWindow) {
    open(QStringLiteral("vz3"));
    find();
    button(window, GetParam().button).click();
    button(window, "btnClose").click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(store().sVitalZone, QLatin1String(GetParam().vitalZone));
    EXPECT_EQ(store().sCheckedZone, QLatin1String(GetParam().checkedZone));
    EXPECT_EQ(store().iTargetRange, 100); // the main window's, not the search's 0
}

INSTANTIATE_TEST_SUITE_P(OptimizeLoad, Closing,
                         ::testing::Values(ClosingCase{"Varmints", "rd3InchVZ", "3", "vz1"},
                                           ClosingCase{"Boar", "rd5InchVZ", "5", "vz2"},
                                           ClosingCase{"Whitetail", "rd6InchVZ", "6", "vz3"},
                                           ClosingCase{"Buffalo", "rd10InchVZ", "10", "vz4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// window.close() is used instead of btnClose, and closing this way also stores. The custom text 12
// and the key vz5 are saved, while the stored preset text stays 5 from opening.
TEST_F(OptimizeLoadTest, ClosingWithTheCustomZoneStoresItsTextAndKeepsTheLastPreset) {
    open(QStringLiteral("vz2"), QStringLiteral("5"));
    button(window, "rdCustomZone").click();
    customZone().setText(QStringLiteral("12"));
    window.close();
    EXPECT_EQ(store().sCustomVitalZone, QStringLiteral("12"));
    EXPECT_EQ(store().sCheckedZone, QStringLiteral("vz5"));
    EXPECT_EQ(store().sVitalZone, QStringLiteral("5"));
}

// The slot is called directly, and the page comes from the fixture's folder.
TEST_F(OptimizeLoadTest, TheHelpLinkOpensItsPage) {
    window.lblNeedHelpClick();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("optimise_load.htm"))});
}

} // namespace
