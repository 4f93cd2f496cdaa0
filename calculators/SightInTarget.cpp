#include "SightInTarget.h"

TfrmSightInTarget::TfrmSightInTarget(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSightInTarget"));
    setWindowTitle(QStringLiteral("Sight-In/Zero Target"));
    resize(695, 484);
}
