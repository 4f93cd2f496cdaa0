// The gun recoil window: its fields from the main window, the factory-load message
// and the checks, a weight or charge of 0 or below among them (FreeRecoilTest: the
// arithmetic).
#include "CalculatorToolsFixture.h"

#include "GunRecoil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

class GunRecoilTest : public CalculatorToolsFixture {
protected:
    GunRecoilTest() : window(*windowRegistry().frmGunRecoil) {
        setMain("txtGunWeight", QStringLiteral("8"));
        setMain("txtbulletweight", QStringLiteral("150"));
        setMain("txtmuzzlevelocity", QStringLiteral("2800"));
        setMain("txtPowderCharge", QStringLiteral("50"));
    }
    ~GunRecoilTest() override { window.hide(); }

    void open() {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    QString result() { return label(window, "lblFreeRecoilEnergy").text(); }

    TfrmGunRecoil& window;
};

TEST_F(GunRecoilTest, ShowingTakesTheMainWindowsFieldsAndComputesAtOnce) {
    open();
    EXPECT_EQ(edit(window, "txtGunWeight").text(), QStringLiteral("8"));
    EXPECT_EQ(edit(window, "txtBulletWeight").text(), QStringLiteral("150"));
    EXPECT_EQ(edit(window, "txtMuzzleVelocity").text(), QStringLiteral("2800"));
    EXPECT_EQ(edit(window, "txtPowderCharge").text(), QStringLiteral("50"));
    EXPECT_EQ(result(), QStringLiteral("15.23 ft.lbs."));
    EXPECT_EQ(window.EG, QStringLiteral("15.23"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();

    edit(window, "txtGunWeight").setText(QStringLiteral("7.5"));
    edit(window, "txtBulletWeight").setText(QStringLiteral("180"));
    edit(window, "txtMuzzleVelocity").setText(QStringLiteral("2700"));
    edit(window, "txtPowderCharge").setText(QStringLiteral("56.5"));
    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(result(), QStringLiteral("21.42 ft.lbs."));
}

// The main window's fields hold a record's values as stored; the window takes them whole.
TEST_F(GunRecoilTest, AStoredValueOfAnyLengthIsTakenWhole) {
    const QString longWeight = QString(40000, QLatin1Char('8'));
    setMain("txtGunWeight", longWeight);
    open();
    EXPECT_EQ(edit(window, "txtGunWeight").text(), longWeight);
}

class FactoryLoad : public GunRecoilTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FactoryLoad, AsksForACharge) {
    setMain("txtPowderCharge", QLatin1String(GetParam()));
    open();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral(
                                 "This factory load has no powder charge value. You must enter "
                                 "the approximate charge to calculate Recoil Energy.")});
    EXPECT_EQ(result(), QStringLiteral("Enter Powder Charge"));

    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(fake.messages.last(), QStringLiteral("Enter Powder charge in grains"));
    edit(window, "txtPowderCharge").setText(QStringLiteral("50"));
    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(result(), QStringLiteral("15.23 ft.lbs."));
}

INSTANTIATE_TEST_SUITE_P(GunRecoil, FactoryLoad, ::testing::Values("Factory", "N/A"));

TEST_F(GunRecoilTest, AnEmptyGunWeightInTheMainWindowIsAskedForOnOpening) {
    setMain("txtGunWeight", QString());
    open();
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Enter Rifle/Pistol weight in pounds (lbs)")});
    EXPECT_TRUE(edit(window, "txtGunWeight").hasFocus());
}

struct CheckCase {
    const char* name;
    const char* field;
    const char* text;
    const char* message;
};

class Check : public GunRecoilTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Check, ShowsItsMessageFocusesTheFieldAndKeepsTheResult) {
    const CheckCase& c = GetParam();
    open();
    edit(window, c.field).setText(QLatin1String(c.text));
    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_TRUE(edit(window, c.field).hasFocus());
    EXPECT_EQ(result(), QStringLiteral("15.23 ft.lbs."));
}

constexpr const char* kWeight = "Enter Rifle/Pistol weight in pounds (lbs)";
constexpr const char* kBullet = "Enter Bullet Weight in grains";
constexpr const char* kVelocity = "Enter Muzzle Velocity between 300 and 4500 fps";
constexpr const char* kCharge = "Enter Powder charge in grains";

INSTANTIATE_TEST_SUITE_P(
    GunRecoil, Check,
    ::testing::Values(CheckCase{"GunWeightEmpty", "txtGunWeight", "", kWeight},
                      CheckCase{"GunWeightZero", "txtGunWeight", "0", kWeight},
                      CheckCase{"GunWeightNegative", "txtGunWeight", "-8", kWeight},
                      CheckCase{"BulletWeightEmpty", "txtBulletWeight", "", kBullet},
                      CheckCase{"BulletWeightZero", "txtBulletWeight", "0", kBullet},
                      CheckCase{"BulletWeightNegative", "txtBulletWeight", "-150", kBullet},
                      CheckCase{"VelocityEmpty", "txtMuzzleVelocity", "", kVelocity},
                      CheckCase{"Velocity299", "txtMuzzleVelocity", "299", kVelocity},
                      CheckCase{"Velocity4501", "txtMuzzleVelocity", "4501", kVelocity},
                      CheckCase{"ChargeEmpty", "txtPowderCharge", "", kCharge},
                      CheckCase{"ChargeZero", "txtPowderCharge", "0", kCharge},
                      CheckCase{"ChargeNegative", "txtPowderCharge", "-5", kCharge},
                      CheckCase{"ChargeFactory", "txtPowderCharge", "Factory", kCharge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunRecoilTest, AWholeNumberFieldRefusesADecimal) {
    open();
    edit(window, "txtBulletWeight").setText(QStringLiteral("150.5"));
    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("'150.5' is not a valid integer value")});
}

TEST_F(GunRecoilTest, TheHelpLinkOpensItsPage) {
    window.lblNeedHelpClick();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("gun_recoil.htm"))});
}

} // namespace
