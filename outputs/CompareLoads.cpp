#include "CompareLoads.h"

TfrmCompareLoads::TfrmCompareLoads(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCompareLoads"));
    setWindowTitle(QStringLiteral("Compare Loads"));
    resize(781, 618);
}
