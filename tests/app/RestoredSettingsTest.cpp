// The restored usersettings row: each value that reaches a calculation passes the
// check of the field or menu that sets it, a failing one takes the value of the row a
// new installation ships with, and one message names them all.
#include "AppFixture.h"

#include "Controls.h"
#include "RestoredSettings.h"
#include "UserSettings.h"

#include "ShotStore.h"

#include <QAction>

#include <string>

namespace {

class RestoredSettings : public AppFixture {
protected:
    RestoredSettings() { installUserDatabase(); }
};

struct BadValue {
    const char* name;
    const char* column;
    const char* value;
    const char* setting; // the name the message gives it
};

void PrintTo(const BadValue& c, std::ostream* os) {
    *os << c.name;
}

class RestoredValue : public RestoredSettings, public ::testing::WithParamInterface<BadValue> {};

// The value is set back before anything uses it: the message is the only one, the
// calculations of start-up run without one, and the exit saves the shipped value.
TEST_P(RestoredValue, FailingItsCheckTakesTheShippedValue) {
    const BadValue& c = GetParam();
    const QString shipped = savedSetting(c.column);
    setSetting(c.column, QLatin1String(c.value));
    main.FormShow();
    EXPECT_EQ(fake.messages, QStringList{repairedSettingsMessage({QLatin1String(c.setting)})});
    ASSERT_TRUE(main.FormCloseQuery());
    EXPECT_EQ(savedSetting(c.column), shipped);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, RestoredValue,
    ::testing::Values(BadValue{"UnitNameUnknown", "units", "Furlongs", "Range Unit"},
                      BadValue{"UnitFactorZero", "switchunits", "0", "Range Unit"},
                      BadValue{"UnitFactorNegative", "switchunits", "-1", "Range Unit"},
                      BadValue{"DragCodeWithoutTable", "dragf", "3", "Drag Table"},
                      BadValue{"TargetSpeedNoNumber", "targetspeed", "fast", "Target Speed"},
                      BadValue{"ScopeUnknown", "scopep", "2 MOA", "Scope Precision"},
                      BadValue{"GunWeightZero", "gunweight", "0", "Gun Weight"},
                      BadValue{"VelocityBeyondTheEditor", "mv", "99999", "Muzzle Velocity"},
                      BadValue{"CoefficientHuge", "bc", "1e15", "Ballistic Coefficient"},
                      BadValue{"CoefficientEmpty", "bc", "", "Ballistic Coefficient"},
                      BadValue{"WeightNegative", "bw", "-168", "Bullet Weight"},
                      BadValue{"SightHeightZero", "sightheight", "0", "Sight Height"},
                      BadValue{"AltitudeBelowTheSea", "altitude", "-100000", "Altitude"},
                      BadValue{"TemperatureNoWholeNumber", "temp", "59.5", "Temperature"},
                      BadValue{"WindOf1000Mph", "windspeed", "1000", "Wind Speed"},
                      BadValue{"HumidityAbove100", "humidity", "1000", "Humidity"},
                      BadValue{"PressureZero", "pressure", "0", "Pressure"},
                      BadValue{"WindDirectionBeyondATurn", "winddirection", "720",
                               "Wind Direction"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown unit name with a factor of -1 and a sight height below the bore once
// froze start-up in the zero search; the name and factor come back as yards.
TEST_F(RestoredSettings, AnUnknownUnitWithANegativeFactorStartsInYards) {
    setSetting("units", QStringLiteral("Furlongs"));
    setSetting("switchunits", QStringLiteral("-1"));
    setSetting("sightheight", QStringLiteral("-1.5"));
    main.FormShow();
    EXPECT_EQ(fake.messages, QStringList{repairedSettingsMessage({QStringLiteral("Range Unit")})});
    EXPECT_EQ(store().sRangeUnitName, QStringLiteral("Yards"));
    EXPECT_TRUE(store().vRangeUnitFactor == Tagged(I(1)));
    EXPECT_TRUE(control<QAction>(main, "mnuYards")->isChecked());
    EXPECT_EQ(text("txtsightheight"), QStringLiteral("-1.5")); // the gun editor takes it
}

TEST_F(RestoredSettings, SeveralFailingValuesAreNamedInOneMessage) {
    setSetting("bw", QStringLiteral("-168"));
    setSetting("windspeed", QStringLiteral("1000"));
    setSetting("dragf", QStringLiteral("3"));
    main.FormShow();
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Some of your saved settings were invalid and have "
                                         "been set back to their first-run values:\r\r"
                                         "Drag Table, Bullet Weight, Wind Speed")});
    EXPECT_EQ(store().iDragFunction, 1);
    EXPECT_EQ(text("txtbulletweight"), QStringLiteral("168"));
    EXPECT_EQ(text("txtwindspeed"), QStringLiteral("5"));
}

// Values the windows accept pass unchanged, at both ends of their checks.
TEST_F(RestoredSettings, ValuesAtTheEndsOfTheirChecksPass) {
    const std::pair<const char*, const char*> values[] = {{"units", "Metres"},
                                                          {"switchunits", "1.093"},
                                                          {"dragf", "8"},
                                                          {"targetspeed", "2.5"},
                                                          {"gunweight", "100"},
                                                          {"mv", "4500"},
                                                          {"bc", "2"},
                                                          {"bw", "5"},
                                                          {"sightheight", "-12"},
                                                          {"altitude", "25000"},
                                                          {"temp", "150"},
                                                          {"windspeed", "63"},
                                                          {"humidity", "100"},
                                                          {"pressure", "10"},
                                                          {"winddirection", "359"}};
    for (const auto& [column, value] : values)
        setSetting(column, QLatin1String(value));
    main.FormShow();
    EXPECT_FALSE(fake.messages.join(QLatin1Char('|')).contains(QStringLiteral("saved settings")))
        << fake.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(main.FormCloseQuery());
    for (const auto& [column, value] : values)
        EXPECT_EQ(savedSetting(column), QLatin1String(value)) << column;
}

// The value set back is the one of the row a new installation ships with, and it
// passes its own check.
TEST_F(RestoredSettings, ShippedValuesAreThoseOfTheNewInstallation) {
    ASSERT_EQ(savedRows().size(), 1u);
    EXPECT_EQ(shippedUserSettings(), savedRows().front());
    for (const RestoredCheck& check : restoredChecks())
        EXPECT_TRUE(check.accepts(shippedUserSetting(QLatin1String(check.column)))) << check.column;
}

} // namespace
