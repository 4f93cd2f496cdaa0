#include "OptimizeLoad.h"

TfrmOptimizeLoad::TfrmOptimizeLoad(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOptimizeLoad"));
    setWindowTitle(QStringLiteral("Optimize Your Load"));
    resize(327, 564);
}
