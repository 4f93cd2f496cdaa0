#include "app/Settings.h"

TfrmSettings::TfrmSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    resize(646, 307);
}
