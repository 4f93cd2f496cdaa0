#include "records/myLoads.h"

TfrmMyLoads::TfrmMyLoads(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMyLoads"));
    setWindowTitle(QStringLiteral("My Loads"));
    resize(571, 445);
}
