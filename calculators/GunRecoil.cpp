#include "GunRecoil.h"

#include "CalculatorResult.h"
#include "FreeRecoil.h"

#include "AddEditLoad.h"
#include "InputChecks.h"
#include "MainWindow.h"
#include "WindowRegistry.h"
#include "WindowSizes.h"

#include "DataFolder.h"
#include "Guard.h"
#include "TextNumber.h"
#include "Ui.h"

#include "ui_GunRecoil.h"

namespace {

// The texts factory loads carry instead of a powder charge.
bool isFactoryCharge(const QString& text) {
    return text == QLatin1String("N/A") || text == QLatin1String("Factory");
}

// The gun weights and powder charges of every real gun, with room on both sides: the
// lightest pocket revolver weighs about a quarter pound and the heaviest shoulder and
// punt guns some hundred pounds; charges run from about a grain in the smallest
// rimfires to a few hundred in the largest rifles. The bullet weights are the load
// editor's. Inside these ranges every step of the arithmetic stays far from the limits
// of the numbers.
struct DecimalRange {
    double low;
    double high;
};
constexpr DecimalRange kGunWeight{0.1, 500};
constexpr DecimalRange kPowderCharge{0.1, 2000};

} // namespace

TfrmGunRecoil::TfrmGunRecoil(QWidget* parent)
    : CalculatorWindow(sizepair::GunRecoil, parent), ui(std::make_unique<Ui::TfrmGunRecoil>()) {
    setObjectName(QStringLiteral("frmGunRecoil"));
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    energy = new CalculatorResult(this, nullptr, {ui->lblFreeRecoilEnergy});

    connectGuarded(ui->cmdCalculateRecoil, &QPushButton::clicked, this,
                   &TfrmGunRecoil::cmdCalculateRecoilClick);
    connectGuarded(ui->btnClose, &QPushButton::clicked, this, &TfrmGunRecoil::btnCloseClick);
    connectGuarded(ui->lblNeedHelp, &ClickableLabel::clicked, this,
                   &TfrmGunRecoil::lblNeedHelpClick);
}

TfrmGunRecoil::~TfrmGunRecoil() = default;

void TfrmGunRecoil::FormShow() {
    applyWindowSize();
    using Field = TfrmMainWindow::Field;
    const TfrmMainWindow& main = *windowRegistry().frmMainWindow;
    ui->txtGunWeight->setText(main.fieldText(Field::GunWeight));
    ui->txtBulletWeight->setText(main.fieldText(Field::BulletWeight));
    ui->txtMuzzleVelocity->setText(main.fieldText(Field::MuzzleVelocity));
    ui->txtPowderCharge->setText(main.fieldText(Field::PowderCharge));
    ui->lblFreeRecoilEnergy->setText(EG + QStringLiteral(" ft.lbs."));

    if (isFactoryCharge(ui->txtPowderCharge->text())) {
        uiService().showMessage(
            QStringLiteral("This factory load has no powder charge value. You must "
                           "enter the approximate charge to calculate Recoil "
                           "Energy."));
        ui->lblFreeRecoilEnergy->setText(QStringLiteral("Enter Powder Charge"));
        return;
    }
    cmdCalculateRecoilClick();
}

void TfrmGunRecoil::rejectField(QLineEdit* field, const QString& message) {
    uiService().showMessage(message);
    field->setFocus();
}

void TfrmGunRecoil::cmdCalculateRecoilClick() {
    energy->withdraw();
    // An empty text counts as 0. A weight or charge below 0 would give a negative
    // energy and a gun weight of 0 divides by zero: both are refused like 0. A value
    // above 0 outside its range gets the message that gives the range.
    const auto decimal = [](const QString& text) {
        return text.isEmpty() ? 0 : textnum::toFloat(text);
    };
    const auto whole = [](const QString& text) {
        return text.isEmpty() ? 0 : textnum::toInt(text);
    };
    const auto outside = [](double value, double low, double high) {
        return value < low || value > high;
    };

    const double gunWeight = decimal(ui->txtGunWeight->text());
    if (gunWeight <= 0) {
        rejectField(ui->txtGunWeight, QStringLiteral("Enter Rifle/Pistol weight in pounds (lbs)"));
        return;
    }
    if (outside(gunWeight, kGunWeight.low, kGunWeight.high)) {
        rejectField(ui->txtGunWeight,
                    rangeRefusal(QStringLiteral("Rifle/Pistol weight"), kGunWeight.low,
                                 kGunWeight.high, QStringLiteral("lbs")));
        return;
    }
    const std::int32_t bulletWeight = whole(ui->txtBulletWeight->text());
    if (bulletWeight <= 0) {
        rejectField(ui->txtBulletWeight, QStringLiteral("Enter Bullet Weight in grains"));
        return;
    }
    if (outside(bulletWeight, TfrmAddEditLoad::kMinBulletWeight,
                TfrmAddEditLoad::kMaxBulletWeight)) {
        rejectField(ui->txtBulletWeight,
                    rangeRefusal(QStringLiteral("Bullet Weight"), TfrmAddEditLoad::kMinBulletWeight,
                                 TfrmAddEditLoad::kMaxBulletWeight, QStringLiteral("grains")));
        return;
    }
    const std::int32_t velocity = whole(ui->txtMuzzleVelocity->text());
    if (velocity < kMinMuzzleVelocity || velocity > kMaxMuzzleVelocity) {
        rejectField(ui->txtMuzzleVelocity,
                    rangeRefusal(QStringLiteral("Muzzle Velocity"), kMinMuzzleVelocity,
                                 kMaxMuzzleVelocity, QStringLiteral("fps")));
        return;
    }
    const QString chargeText = ui->txtPowderCharge->text();
    const double charge = isFactoryCharge(chargeText) ? 0 : decimal(chargeText);
    if (charge <= 0) {
        rejectField(ui->txtPowderCharge, QStringLiteral("Enter Powder charge in grains"));
        return;
    }
    if (outside(charge, kPowderCharge.low, kPowderCharge.high)) {
        rejectField(ui->txtPowderCharge,
                    rangeRefusal(QStringLiteral("Powder charge"), kPowderCharge.low,
                                 kPowderCharge.high, QStringLiteral("grains")));
        return;
    }

    const FreeRecoil recoil = freeRecoil(D(gunWeight), bulletWeight, velocity, D(charge));
    EG = textnum::format(recoil.energy, textnum::Pattern::Fixed2);
    ui->lblFreeRecoilEnergy->setText(EG + QStringLiteral(" ft.lbs."));
    energy->present();
}

void TfrmGunRecoil::btnCloseClick() {
    close();
}

void TfrmGunRecoil::lblNeedHelpClick() {
    GetFilePath();
    Open(sGetPathToHelpPage + QStringLiteral("gun_recoil.htm"));
}

void TfrmGunRecoil::GetFilePath() {
    sGetPathToHelpPage = dataFolder();
}

void TfrmGunRecoil::Open(const QString& path) {
    uiService().openPage(path);
}
