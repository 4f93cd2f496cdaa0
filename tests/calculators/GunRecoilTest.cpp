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

// Each test starts from the main window holding gun weight 8, bullet 150, velocity 2800 and charge
// 50. They are written before anything is shown, so opening the window can copy them. The main
// window's field names differ in case from the recoil window's own (txtbulletweight against
// txtBulletWeight), and setMain takes the main window's.
class GunRecoilTest : public CalculatorToolsFixture {
protected:
    GunRecoilTest() : window(*windowRegistry().frmGunRecoil) {
        setMain("txtGunWeight", QStringLiteral("8"));
        setMain("txtbulletweight", QStringLiteral("150"));
        setMain("txtmuzzlevelocity", QStringLiteral("2800"));
        setMain("txtPowderCharge", QStringLiteral("50"));
    }
    // The window is the registry's instance, not the test's. It is hidden here so it is closed for
    // the next test, whose open() shows it afresh.
    ~GunRecoilTest() override { window.hide(); }

    // processEvents delivers what showing and activating queued. The copied fields, the message
    // list and keyboard focus are then settled before a test reads them.
    void open() {
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    // The label holds the energy with its unit, as in "15.23 ft.lbs.", or else the prompt or empty
    // text the checks leave. Tests compare the whole string.
    QString result() { return label(window, "lblFreeRecoilEnergy").text(); }

    TfrmGunRecoil& window;
};

// Opening alone computes from the copied values, with no click on Calculate.
TEST_F(GunRecoilTest, ShowingTakesTheMainWindowsFieldsAndComputesAtOnce) {
    open();
    EXPECT_EQ(edit(window, "txtGunWeight").text(), QStringLiteral("8"));
    EXPECT_EQ(edit(window, "txtBulletWeight").text(), QStringLiteral("150"));
    EXPECT_EQ(edit(window, "txtMuzzleVelocity").text(), QStringLiteral("2800"));
    EXPECT_EQ(edit(window, "txtPowderCharge").text(), QStringLiteral("50"));
    EXPECT_EQ(result(), QStringLiteral("15.23 ft.lbs."));
    // EG carries the same energy as the label, without the unit suffix.
    EXPECT_EQ(window.EG, QStringLiteral("15.23"));
    // An empty list shows the copied values passed every check. The join prints any message that
    // came instead.
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();

    // These edits go to the recoil window only. The click computes from them, so the result
    // changes to 21.42 while the main window still holds the first four values.
    edit(window, "txtGunWeight").setText(QStringLiteral("7.5"));
    edit(window, "txtBulletWeight").setText(QStringLiteral("180"));
    edit(window, "txtMuzzleVelocity").setText(QStringLiteral("2700"));
    edit(window, "txtPowderCharge").setText(QStringLiteral("56.5"));
    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(result(), QStringLiteral("21.42 ft.lbs."));
}

// The main window's fields hold a record's values as stored; the window takes them whole.
TEST_F(GunRecoilTest, AStoredValueOfAnyLengthIsTakenWhole) {
    // The text is 40000 digits long, and the copy must not cut it. Only the field is checked, not
    // the energy such a weight gives.
    const QString longWeight = QString(40000, QLatin1Char('8'));
    setMain("txtGunWeight", longWeight);
    open();
    EXPECT_EQ(edit(window, "txtGunWeight").text(), longWeight);
}

// The parameter is the charge text the main window holds, "Factory" or "N/A" in the instantiation
// below.
class FactoryLoad : public GunRecoilTest, public ::testing::WithParamInterface<const char*> {};

// Opening with a word as the charge gives the factory-load message once and a prompt in place of
// the energy. The click then meets the ordinary charge check. After 50 is typed the result is
// 15.23 again, since the other three fields kept their copied values.
TEST_P(FactoryLoad, AsksForACharge) {
    setMain("txtPowderCharge", QLatin1String(GetParam()));
    open();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral(
                                 "This factory load has no powder charge value. You must enter "
                                 "the approximate charge to calculate Recoil Energy.")});
    EXPECT_EQ(result(), QStringLiteral("Enter Powder Charge"));

    button(window, "cmdCalculateRecoil").click();
    // last() is needed because the list still holds the opening message first; the click adds the
    // plain charge message behind it.
    EXPECT_EQ(fake.messages.last(), QStringLiteral("Enter Powder charge in grains"));
    edit(window, "txtPowderCharge").setText(QStringLiteral("50"));
    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(result(), QStringLiteral("15.23 ft.lbs."));
}

INSTANTIATE_TEST_SUITE_P(GunRecoil, FactoryLoad, ::testing::Values("Factory", "N/A"));

// The list holds this one message only, and focus lands on the weight field, as it does after a
// refused click.
TEST_F(GunRecoilTest, AnEmptyGunWeightInTheMainWindowIsAskedForOnOpening) {
    setMain("txtGunWeight", QString());
    open();
    EXPECT_EQ(fake.messages,
              QStringList{QStringLiteral("Enter Rifle/Pistol weight in pounds (lbs)")});
    EXPECT_TRUE(edit(window, "txtGunWeight").hasFocus());
}

// name becomes the test name through the lambda at the instantiation. field is the recoil window's
// edit, text is what is typed there, and message is the one message expected.
struct CheckCase {
    const char* name;
    const char* field;
    const char* text;
    const char* message;
};

class Check : public GunRecoilTest, public ::testing::WithParamInterface<CheckCase> {};

// The energy on screen belongs to the last entries: a refused one withdraws it.
TEST_P(Check, ShowsItsMessageFocusesTheFieldAndWithdrawsTheResult) {
    const CheckCase& c = GetParam();
    open();
    ASSERT_EQ(result(), QStringLiteral("15.23 ft.lbs."));
    edit(window, c.field).setText(QLatin1String(c.text));
    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_TRUE(edit(window, c.field).hasFocus());
    EXPECT_EQ(result(), QString());
}

constexpr const char* kWeight = "Enter Rifle/Pistol weight in pounds (lbs)";
constexpr const char* kBullet = "Enter Bullet Weight in grains";
// Velocity keeps this one message for empty, too low and too high alike. Weight, bullet and charge
// have separate range messages below.
constexpr const char* kVelocity = "Enter Muzzle Velocity between 300 and 4500 fps";
constexpr const char* kCharge = "Enter Powder charge in grains";

// ChargeFactory types "Factory" after opening. The click answers with the plain charge message,
// not the factory-load message that opening gives.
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

// The bullet weight is read as a whole number, so "150.5" fails its conversion and gets the
// conversion message instead of kBullet.
TEST_F(GunRecoilTest, AWholeNumberFieldRefusesADecimal) {
    open();
    edit(window, "txtBulletWeight").setText(QStringLiteral("150.5"));
    button(window, "cmdCalculateRecoil").click();
    EXPECT_EQ(fake.messages, QStringList{QStringLiteral("'150.5' is not a valid integer value")});
}

// All four fields are tried in one test. Each pass ends with hide(), so the next open() copies the
// main window's values again, and the ASSERT confirms 15.23 is back with "abc" gone.
TEST_F(GunRecoilTest, ATextThatIsNoNumberWithdrawsTheResult) {
    for (const char* field :
         {"txtGunWeight", "txtBulletWeight", "txtMuzzleVelocity", "txtPowderCharge"}) {
        open();
        ASSERT_EQ(result(), QStringLiteral("15.23 ft.lbs.")) << field;
        // The list is cleared after opening so that only the click's message is counted. Its size
        // rather than its text is checked, since the wording depends on the field's conversion.
        fake.messages.clear();
        edit(window, field).setText(QStringLiteral("abc"));
        button(window, "cmdCalculateRecoil").click();
        EXPECT_EQ(fake.messages.size(), 1) << field;
        EXPECT_EQ(result(), QString()) << field;
        window.hide();
    }
}

// Every entry is checked against its range before any arithmetic; inside the ranges
// even the lightest gun with the heaviest load computes.
struct RangeCase {
    const char* name;
    const char* gunWeight;
    const char* bulletWeight;
    const char* velocity;
    const char* charge;
    const char* message; // "" when accepted
    // The field expected to hold focus after a refusal; "" in accepted cases, where it is not
    // read.
    const char* focus;
};

constexpr const char* kWeightRange = "Enter Rifle/Pistol weight between 0.1 and 500 lbs";
constexpr const char* kBulletRange = "Enter Bullet Weight between 5 and 2000 grains";
constexpr const char* kChargeRange = "Enter Powder charge between 0.1 and 2000 grains";

// Both bounds of each range are inclusive: 0.1 and 500 pass, while 0.0999 and 500.1 fail.
// 2147483647, the largest 32-bit signed value, converts as a whole number and is then refused by
// the range. The last case has weight and charge both out of range, and only the weight message
// appears.
const RangeCase kRangeCases[] = {
    {"GunWeightLowest", "0.1", "150", "2800", "50", "", ""},
    {"GunWeightBelowLowest", "0.0999", "150", "2800", "50", kWeightRange, "txtGunWeight"},
    {"GunWeightHighest", "500", "150", "2800", "50", "", ""},
    {"GunWeightAboveHighest", "500.1", "150", "2800", "50", kWeightRange, "txtGunWeight"},
    {"GunWeightTiny", "1e-9", "150", "2800", "50", kWeightRange, "txtGunWeight"},
    {"GunWeightTiniest", "1e-300", "150", "2800", "50", kWeightRange, "txtGunWeight"},
    {"GunWeightHuge", "1e300", "150", "2800", "50", kWeightRange, "txtGunWeight"},
    {"BulletWeightLowest", "8", "5", "2800", "50", "", ""},
    {"BulletWeightBelowLowest", "8", "4", "2800", "50", kBulletRange, "txtBulletWeight"},
    {"BulletWeightHighest", "8", "2000", "2800", "50", "", ""},
    {"BulletWeightAboveHighest", "8", "2001", "2800", "50", kBulletRange, "txtBulletWeight"},
    {"BulletWeightLargestWhole", "8", "2147483647", "2800", "50", kBulletRange, "txtBulletWeight"},
    {"ChargeLowest", "8", "150", "2800", "0.1", "", ""},
    {"ChargeBelowLowest", "8", "150", "2800", "0.0999", kChargeRange, "txtPowderCharge"},
    {"ChargeHighest", "8", "150", "2800", "2000", "", ""},
    {"ChargeAboveHighest", "8", "150", "2800", "2000.1", kChargeRange, "txtPowderCharge"},
    {"ChargeHuge", "8", "150", "2800", "1e300", kChargeRange, "txtPowderCharge"},
    {"ChargeHugest", "8", "150", "2800", "1e308", kChargeRange, "txtPowderCharge"},
    {"LightestGunHeaviestLoad", "0.1", "2000", "4500", "2000", "", ""},
    {"FeatherGunHeavyLoad", "0.0001", "2000", "4500", "9999", kWeightRange, "txtGunWeight"},
};

class Range : public GunRecoilTest, public ::testing::WithParamInterface<RangeCase> {};

// All four fields are set before the one click, so a case with two bad entries shows which check
// answers.
TEST_P(Range, IsCheckedBeforeTheArithmetic) {
    const RangeCase& c = GetParam();
    open();
    fake.messages.clear();
    edit(window, "txtGunWeight").setText(QLatin1String(c.gunWeight));
    edit(window, "txtBulletWeight").setText(QLatin1String(c.bulletWeight));
    edit(window, "txtMuzzleVelocity").setText(QLatin1String(c.velocity));
    edit(window, "txtPowderCharge").setText(QLatin1String(c.charge));
    button(window, "cmdCalculateRecoil").click();
    // An empty message marks an accepted case. There the result must end in the unit with
    // something before it; the exact energy is left to the arithmetic tests.
    if (!*c.message) {
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.messages.join('|').toStdString();
        EXPECT_TRUE(result().endsWith(QStringLiteral(" ft.lbs."))) << result().toStdString();
        EXPECT_NE(result(), QStringLiteral(" ft.lbs."));
        return;
    }
    EXPECT_EQ(fake.messages, QStringList{QLatin1String(c.message)});
    EXPECT_TRUE(edit(window, c.focus).hasFocus());
    EXPECT_EQ(result(), QString());
}

INSTANTIATE_TEST_SUITE_P(GunRecoil, Range, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The slot is called directly, and the page path is built from the fixture's folder.
TEST_F(GunRecoilTest, TheHelpLinkOpensItsPage) {
    window.lblNeedHelpClick();
    EXPECT_EQ(fake.openedPages, QStringList{folder.path(QStringLiteral("gun_recoil.htm"))});
}

} // namespace
