#include "records/AddEditGun.h"

TfrmAddEditGun::TfrmAddEditGun(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddEditGun"));
    setWindowTitle(QStringLiteral("Add/Edit Gun"));
    resize(603, 438);
}
