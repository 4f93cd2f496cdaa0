#include "outputs/BallisticsReport.h"

TfrmBallisticReport::TfrmBallisticReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBallisticReport"));
    setWindowTitle(QStringLiteral("Ballistics Report"));
    resize(776, 612);
}
