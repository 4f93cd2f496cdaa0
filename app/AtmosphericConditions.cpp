#include "app/AtmosphericConditions.h"

TfrmAtmosphere::TfrmAtmosphere(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAtmosphere"));
    setWindowTitle(QStringLiteral("Atmospheric Conditions"));
    resize(726, 551);
}
