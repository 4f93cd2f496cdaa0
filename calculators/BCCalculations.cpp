#include "BCCalculations.h"

TfrmBCCalculations::TfrmBCCalculations(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBCCalculations"));
    setWindowTitle(QStringLiteral("Convert/Calculate BC"));
    resize(358, 386);
}
