#include "records/myGuns.h"

TfrmMyGuns::TfrmMyGuns(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMyGuns"));
    setWindowTitle(QStringLiteral("My Guns"));
    resize(571, 436);
}
