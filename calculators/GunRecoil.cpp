#include "GunRecoil.h"

TfrmGunRecoil::TfrmGunRecoil(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGunRecoil"));
    setWindowTitle(QStringLiteral("Gun Recoil"));
    resize(265, 347);
}
