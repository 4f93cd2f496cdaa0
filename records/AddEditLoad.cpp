#include "records/AddEditLoad.h"

TfrmAddEditLoad::TfrmAddEditLoad(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddEditLoad"));
    setWindowTitle(QStringLiteral("Add/Edit Load"));
    resize(530, 608);
}
