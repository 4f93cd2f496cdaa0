#include "MVCalculations.h"

TfrmMVCalculations::TfrmMVCalculations(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMVCalculations"));
    setWindowTitle(QStringLiteral("Muzzle Velocity"));
    resize(385, 406);
}
