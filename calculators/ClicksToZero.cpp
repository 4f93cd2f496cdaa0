#include "ClicksToZero.h"

TfrmClicksZero::TfrmClicksZero(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmClicksZero"));
    setWindowTitle(QStringLiteral("Clicks To Zero"));
    resize(483, 546);
}
