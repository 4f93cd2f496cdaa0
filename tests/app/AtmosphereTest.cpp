// The atmospheric conditions dialog driven through its controls.
#include "AppFixture.h"

#include "Pictures.h"
#include "ShotStore.h"
#include "WindDirections.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "ClickableLabel.h"
#include "Controls.h"
#include <QApplication>
#include <QLabel>

namespace {

// Writes the arrow pictures first, so the dialog has files to load for every arrow.
class Atmosphere : public AppFixture {
protected:
    Atmosphere() { writeArrowPictures(); }

    // Activating the dialog is needed for the hasFocus checks to mean anything.
    void showDialog() {
        atmosphere.show();
        atmosphere.activateWindow();
        QApplication::processEvents();
    }
    // Unlike control, a wrong name here gives nullptr rather than an exception.
    QLineEdit* edit(const char* name) const {
        return atmosphere.findChild<QLineEdit*>(QLatin1String(name));
    }
    QLabel* arrow(const char* name) const {
        return atmosphere.findChild<QLabel*>(QLatin1String(name));
    }
    // The arrow whose selected picture is loaded, or "" when none is.
    QString selectedArrow() const {
        QString selected;
        for (const WindPreset& preset : windPresets()) {
            const QString file = pictureFile(*arrow(preset.arrowName));
            if (file.endsWith(QLatin1String(preset.selectedPicture)))
                selected += QLatin1String(preset.arrowName);
            else
                EXPECT_TRUE(file.endsWith(QLatin1String(preset.picture))) << preset.arrowName;
        }
        return selected;
    }
    void apply() { control<QPushButton>(atmosphere, "cmdAcceptConditions")->click(); }
};

struct LimitCase {
    const char* field;
    const char* text;
    const char* message; // nullptr: accepted
};

class AtmosphereLimits : public Atmosphere, public ::testing::WithParamInterface<LimitCase> {};

// An accepted text closes the dialog with no message. A rejected text gives exactly one message,
// leaves the dialog open and stores nothing: the fixture places the load only in the controls, so
// the store's temperature is empty until an apply succeeds.
TEST_P(AtmosphereLimits, ApplyChecksEachField) {
    const LimitCase& c = GetParam();
    showDialog();
    edit(c.field)->setText(QString::fromLatin1(c.text));
    apply();
    if (!c.message) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(atmosphere.isVisible());
        return;
    }
    EXPECT_EQ(fake.messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_TRUE(atmosphere.isVisible());
    EXPECT_TRUE(store().vTemperature.isEmpty()); // nothing applied
    // Messages starting with a quote come from a failed number conversion, e.g. "'5.5' is not a
    // valid integer value", and focus is not checked for them. A range message must also put the
    // focus back on the field.
    if (!QString::fromLatin1(c.message).startsWith(QLatin1Char('\''))) {
        EXPECT_TRUE(edit(c.field)->hasFocus());
    }
}

constexpr const char* kAltitude = "Enter Altitude between 0 and 25000 feet";
constexpr const char* kTemperature = "Enter Temperature between 0 and 150 degrees fahrenheit";
constexpr const char* kWindSpeed = "Enter Wind speed between 0 and 63 Mph";
constexpr const char* kHumidity = "Enter Humidity between 0 and 100";
constexpr const char* kPressure = "Enter pressure between 10 and 36 In Hg";
constexpr const char* kDirection = "Enter Wind Direction in Degrees between 0 and 359";

// Each field is tried at both limits, one step past each, empty and with a non-number. An empty
// edit gives the range message, not the conversion message. Pressure is the only decimal field, so
// "29.5" passes, while "29,5" fails under the C locale.
INSTANTIATE_TEST_SUITE_P(
    Fields, AtmosphereLimits,
    ::testing::Values(
        LimitCase{"txtAltitude", "0", nullptr}, LimitCase{"txtAltitude", "25000", nullptr},
        LimitCase{"txtAltitude", "-1", kAltitude}, LimitCase{"txtAltitude", "25001", kAltitude},
        LimitCase{"txtAltitude", "", kAltitude},
        LimitCase{"txtAltitude", "5.5", "'5.5' is not a valid integer value"},
        LimitCase{"txtTemperature", "0", nullptr}, LimitCase{"txtTemperature", "150", nullptr},
        LimitCase{"txtTemperature", "-1", kTemperature},
        LimitCase{"txtTemperature", "151", kTemperature},
        LimitCase{"txtTemperature", "", kTemperature},
        LimitCase{"txtTemperature", "59.5", "'59.5' is not a valid integer value"},
        LimitCase{"txtwindspeed", "0", nullptr}, LimitCase{"txtwindspeed", "63", nullptr},
        LimitCase{"txtwindspeed", "-1", kWindSpeed}, LimitCase{"txtwindspeed", "64", kWindSpeed},
        LimitCase{"txtwindspeed", "", kWindSpeed},
        LimitCase{"txtwindspeed", "ten", "'ten' is not a valid integer value"},
        LimitCase{"txtHumidity", "0", nullptr}, LimitCase{"txtHumidity", "100", nullptr},
        LimitCase{"txtHumidity", "-1", kHumidity}, LimitCase{"txtHumidity", "101", kHumidity},
        LimitCase{"txtHumidity", "", kHumidity},
        LimitCase{"txtHumidity", "50.5", "'50.5' is not a valid integer value"},
        LimitCase{"txtpressure", "10", nullptr}, LimitCase{"txtpressure", "36", nullptr},
        LimitCase{"txtpressure", "29.5", nullptr}, LimitCase{"txtpressure", "9.99", kPressure},
        LimitCase{"txtpressure", "36.01", kPressure}, LimitCase{"txtpressure", "", kPressure},
        LimitCase{"txtpressure", "29,5", "'29,5' is not a valid floating point value"},
        LimitCase{"txtWindDirection", "0", nullptr}, LimitCase{"txtWindDirection", "359", nullptr},
        LimitCase{"txtWindDirection", "-1", kDirection},
        LimitCase{"txtWindDirection", "360", kDirection},
        LimitCase{"txtWindDirection", "", kDirection},
        LimitCase{"txtWindDirection", "45.5", "'45.5' is not a valid integer value"}));

// Each case breaks two fields at once and expects only the first one's message. Together the cases
// fix the checking order: altitude before temperature, temperature before wind speed, humidity
// before pressure and pressure before wind direction. Both edits are restored so the next case
// starts from valid texts.
TEST_F(Atmosphere, OnlyTheFirstFailingFieldIsReported) {
    struct Case {
        const char* first;
        const char* firstText;
        const char* second;
        const char* secondText;
        const char* message;
    };
    const Case cases[] = {
        {"txtAltitude", "-1", "txtTemperature", "151", kAltitude},
        {"txtTemperature", "151", "txtwindspeed", "64", kTemperature},
        {"txtHumidity", "101", "txtpressure", "9", kHumidity},
        {"txtpressure", "", "txtWindDirection", "360", kPressure},
    };
    for (const Case& c : cases) {
        fake.messages.clear();
        const QString firstBefore = edit(c.first)->text();
        const QString secondBefore = edit(c.second)->text();
        edit(c.first)->setText(QString::fromLatin1(c.firstText));
        edit(c.second)->setText(QString::fromLatin1(c.secondText));
        apply();
        EXPECT_EQ(fake.messages, QStringList{QString::fromLatin1(c.message)}) << c.first;
        edit(c.first)->setText(firstBefore);
        edit(c.second)->setText(secondBefore);
    }
}

// Each altitude's corrected pressure is written into the pressure edit and reported in one
// message, e.g. 1000 feet gives 28.86. Focus returns to the altitude edit.
TEST_F(Atmosphere, PressureCorrectedForAltitude) {
    showDialog();
    const std::pair<const char*, const char*> cases[] = {
        {"0", "29.92"}, {"1000", "28.86"}, {"5000", "24.9"}, {"10000", "20.58"}, {"25000", "11.1"}};
    for (const auto& [altitude, pressure] : cases) {
        fake.messages.clear();
        edit("txtAltitude")->setText(QString::fromLatin1(altitude));
        control<QPushButton>(atmosphere, "btnAdjustPressureAL")->click();
        EXPECT_EQ(edit("txtpressure")->text(), QString::fromLatin1(pressure));
        EXPECT_EQ(fake.messages, QStringList{QStringLiteral("Barometric pressure corrected to %1 "
                                                            "at %2 feet")
                                                 .arg(QString::fromLatin1(pressure),
                                                      QString::fromLatin1(altitude))});
        EXPECT_TRUE(edit("txtAltitude")->hasFocus());
    }
    fake.messages.clear();
    // An altitude out of range gives only the altitude message, and the pressure keeps 11.1 from
    // the 25000-foot case.
    edit("txtAltitude")->setText(QStringLiteral("25001"));
    control<QPushButton>(atmosphere, "btnAdjustPressureAL")->click();
    EXPECT_EQ(fake.messages, QStringList{kAltitude});
    EXPECT_EQ(edit("txtpressure")->text(), QStringLiteral("11.1"));
    EXPECT_TRUE(store().vPressure.isEmpty()); // informs only, applies nothing
}

// Only a direction text that matches a preset gets a compass name and a selected arrow icon on the
// main window; "50" and "045" are shown in degrees exactly as typed. ImageCWRL is shown only when
// no preset icon is shown and wind drift is shown. The stored direction is the number, so "045"
// stores 45.
TEST_F(Atmosphere, ApplyShowsTheWindOnTheMainWindow) {
    struct Case {
        const char* direction;
        bool driftShown;
        const char* label;
        const char* icon; // the picture shown, nullptr: the blank stand-in instead
    };
    const Case cases[] = {
        {"45", true, "10 mph from North East (1:30 o'clock)", "NESel.png"},
        {"50", true, "10 mph from 50 degrees", nullptr},
        {"045", true, "10 mph from 045 degrees", nullptr},
        {"270", true, "10 mph from West (9 o'clock)", "WestSel.png"},
        {"270", false, "10 mph from West (9 o'clock)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        control<QAction>(main, "mnuShowWindDrift")->setChecked(c.driftShown);
        showDialog();
        edit("txtwindspeed")->setText(QStringLiteral("10"));
        edit("txtWindDirection")->setText(QString::fromLatin1(c.direction));
        apply();
        EXPECT_TRUE(fake.messages.isEmpty());
        EXPECT_EQ(control<QLabel>(main, "lblCrosswindspeed")->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(control<QLabel>(main, "imgWindDirIcon")->isHidden(), c.icon == nullptr);
        if (c.icon) {
            EXPECT_TRUE(pictureFile(*control<QLabel>(main, "imgWindDirIcon"))
                            .endsWith(QLatin1String(c.icon)));
        }
        EXPECT_EQ(control<QLabel>(main, "ImageCWRL")->isHidden(),
                  c.icon != nullptr || !c.driftShown);
        EXPECT_EQ(store().iWindDirection, QString::fromLatin1(c.direction).toInt());
    }
    // After the loop, the last case (270) leaves its description in the store, with an empty
    // suffix.
    EXPECT_EQ(store().sWindDirDesc, QStringLiteral("West (9 o'clock)"));
    EXPECT_EQ(store().sWindDirSuffix, QString());
}

// With the main window visible, apply recalculates it, and the atmosphere goes into the store. The
// pressure is kept as a Double, so 24.9 compares exactly.
TEST_F(Atmosphere, ApplyRecalculatesTheVisibleMainWindowAndStores) {
    showMainWindow();
    showDialog();
    edit("txtTemperature")->setText(QStringLiteral("100"));
    edit("txtAltitude")->setText(QStringLiteral("5000"));
    edit("txtpressure")->setText(QStringLiteral("24.9"));
    edit("txtHumidity")->setText(QStringLiteral("20"));
    apply();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(atmosphere.isVisible());
    EXPECT_EQ(text("lblAtWhatRange"), QStringLiteral("At Target Range Of 1000 Yards:"));
    const ShotStore& st = store();
    EXPECT_EQ(st.vTemperature.num().intValue(), 100);
    EXPECT_EQ(st.vAltitude.num().intValue(), 5000);
    EXPECT_EQ(st.vHumidity.num().intValue(), 20);
    EXPECT_EQ(st.vWindSpeed.num().intValue(), 0);
    EXPECT_EQ(st.vPressure.num().kind(), Kind::Double);
    EXPECT_EQ(st.vPressure.num().toDouble(), 24.9);
}

// With the main window hidden, apply still stores the atmosphere, but no figure is calculated and
// the velocity label keeps "0".
TEST_F(Atmosphere, ApplyWithTheMainWindowHiddenDoesNotCalculate) {
    apply();
    EXPECT_EQ(text("lblShowVel"), QStringLiteral("0"));
    EXPECT_EQ(store().vTemperature.num().intValue(), 59);
}

// The standard button only fills the edits and selects the east arrow. The store changes only at
// apply, which stores humidity 0 and a 5 mph wind from 90 degrees.
TEST_F(Atmosphere, StandardAtmosphereThenApply) {
    showDialog();
    control<QPushButton>(atmosphere, "cmdSetStandard")->click();
    EXPECT_TRUE(store().vTemperature.isEmpty()); // nothing applied yet
    EXPECT_EQ(selectedArrow(), QStringLiteral("imgEast"));
    apply();
    const ShotStore& st = store();
    EXPECT_EQ(st.vTemperature.num().intValue(), 59);
    EXPECT_EQ(st.vAltitude.num().intValue(), 0);
    EXPECT_EQ(st.vPressure.num().toDouble(), 29.92);
    EXPECT_EQ(st.vHumidity.num().intValue(), 0);
    EXPECT_EQ(st.vWindSpeed.num().intValue(), 5);
    EXPECT_EQ(st.iWindDirection, 90);
    EXPECT_EQ(control<QLabel>(main, "lblCrosswindspeed")->text(),
              QStringLiteral("5 mph from East (3 o'clock)"));
}

// A click on an arrow writes its preset direction text, selects only that arrow and stores
// nothing.
TEST_F(Atmosphere, EachArrowSelectsItsDirectionAndOnlyItsPicture) {
    showDialog();
    for (const WindPreset& preset : windPresets()) {
        auto* image = atmosphere.findChild<ClickableLabel*>(QLatin1String(preset.arrowName));
        ASSERT_NE(image, nullptr) << preset.arrowName;
        emit image->clicked();
        EXPECT_EQ(edit("txtWindDirection")->text(), QLatin1String(preset.directionText));
        EXPECT_EQ(selectedArrow(), QLatin1String(preset.arrowName));
    }
    EXPECT_TRUE(store().sWindDirDesc.isEmpty()); // nothing applied
}

// Showing the dialog matches the edit's text against the presets: "045" and "50" select no arrow,
// while "0" selects north.
TEST_F(Atmosphere, ShowingSelectsThePresetArrowOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"225", "imgSW"}, {"045", ""}, {"50", ""}, {"0", "imgNorth"}};
    for (const auto& [direction, selected] : cases) {
        edit("txtWindDirection")->setText(QString::fromLatin1(direction));
        showDialog();
        EXPECT_EQ(selectedArrow(), QString::fromLatin1(selected)) << direction;
        atmosphere.close();
    }
}

// Closing without apply stores the window size but no value. The size is stored height first, so
// resize(900, 640) gives {640, 900}.
TEST_F(Atmosphere, ClosingWithoutApplyStoresNothingAndKeepsTheEdits) {
    showDialog();
    atmosphere.resize(900, 640);
    edit("txtTemperature")->setText(QStringLiteral("80"));
    atmosphere.close();
    EXPECT_FALSE(atmosphere.isVisible());
    EXPECT_TRUE(store().vTemperature.isEmpty());
    EXPECT_EQ(edit("txtTemperature")->text(), QStringLiteral("80"));
    EXPECT_EQ(store().WindowSizes[3], (WindowSize{640, 900}));

    // The next calculation reads the edit.
    main.btnQuarnClick();
    EXPECT_EQ(store().vTemperature.num().intValue(), 80);

    // Shown again at the size it was closed with.
    atmosphere.resize(800, 600);
    showDialog();
    EXPECT_EQ(atmosphere.size(), QSize(900, 640));
}

// Both close and reject run the field check, so each refusal adds one humidity message and the
// dialog stays open until the value is in range.
TEST_F(Atmosphere, ClosingWithAFailingInputIsRefused) {
    showDialog();
    edit("txtHumidity")->setText(QStringLiteral("101"));
    atmosphere.close();
    EXPECT_TRUE(atmosphere.isVisible());
    atmosphere.reject(); // Escape runs the same check
    EXPECT_TRUE(atmosphere.isVisible());
    EXPECT_EQ(fake.messages, (QStringList{kHumidity, kHumidity}));
    edit("txtHumidity")->setText(QStringLiteral("100"));
    atmosphere.reject();
    EXPECT_FALSE(atmosphere.isVisible());
}

// Each help label opens its own page inside the data folder.
TEST_F(Atmosphere, HelpLinksOpenTheirPages) {
    emit control<ClickableLabel>(atmosphere, "Label4")->clicked();
    emit control<ClickableLabel>(atmosphere, "lblNeedHelp")->clicked();
    EXPECT_EQ(fake.openedPages,
              (QStringList{folder.path(QStringLiteral("wind_s.htm")),
                           folder.path(QStringLiteral("atmospheric_conditions.htm"))}));
}

// Only the plain pictures are removed. Arrows then have no picture and a null pixmap, while a
// click still loads the selected picture that remains on disk.
TEST_F(Atmosphere, MissingArrowPicturesLeaveTheArrowsEmpty) {
    for (const WindPreset& preset : windPresets())
        QFile::remove(folder.path(QLatin1String(preset.picture)));
    edit("txtWindDirection")->setText(QStringLiteral("50"));
    showDialog();
    EXPECT_TRUE(pictureFile(*arrow("imgNorth")).isEmpty());
    EXPECT_TRUE(arrow("imgNorth")->pixmap().isNull());
    emit control<ClickableLabel>(atmosphere, "imgSE")->clicked();
    EXPECT_TRUE(pictureFile(*arrow("imgSE")).endsWith(QLatin1String("SESel.png")));
}

} // namespace
