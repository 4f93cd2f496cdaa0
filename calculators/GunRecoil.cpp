#include "GunRecoil.h"

#include "FreeRecoil.h"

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

} // namespace

TfrmGunRecoil::TfrmGunRecoil(QWidget* parent)
    : CalculatorWindow(sizepair::GunRecoil, parent), ui(std::make_unique<Ui::TfrmGunRecoil>()) {
    setObjectName(QStringLiteral("frmGunRecoil"));
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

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
    // An empty text counts as 0. A weight or charge below 0 would give a negative
    // energy and a gun weight of 0 divides by zero: both are refused like 0.
    const auto decimal = [](const QString& text) {
        return text.isEmpty() ? 0 : textnum::toFloat(text);
    };
    const auto whole = [](const QString& text) {
        return text.isEmpty() ? 0 : textnum::toInt(text);
    };

    const double gunWeight = decimal(ui->txtGunWeight->text());
    if (gunWeight <= 0) {
        rejectField(ui->txtGunWeight, QStringLiteral("Enter Rifle/Pistol weight in pounds (lbs)"));
        return;
    }
    const std::int32_t bulletWeight = whole(ui->txtBulletWeight->text());
    if (bulletWeight <= 0) {
        rejectField(ui->txtBulletWeight, QStringLiteral("Enter Bullet Weight in grains"));
        return;
    }
    const std::int32_t velocity = whole(ui->txtMuzzleVelocity->text());
    if (velocity < kMinMuzzleVelocity || velocity > kMaxMuzzleVelocity) {
        rejectField(ui->txtMuzzleVelocity,
                    QStringLiteral("Enter Muzzle Velocity between 300 and 4500 fps"));
        return;
    }
    const QString chargeText = ui->txtPowderCharge->text();
    const double charge = isFactoryCharge(chargeText) ? 0 : decimal(chargeText);
    if (charge <= 0) {
        rejectField(ui->txtPowderCharge, QStringLiteral("Enter Powder charge in grains"));
        return;
    }

    const FreeRecoil recoil = freeRecoil(D(gunWeight), bulletWeight, velocity, D(charge));
    EG = textnum::format(recoil.energy, textnum::Pattern::Fixed2);
    ui->lblFreeRecoilEnergy->setText(EG + QStringLiteral(" ft.lbs."));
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
