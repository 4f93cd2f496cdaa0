#include "app/MainWindow.h"

TfrmMainWindow::TfrmMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMainWindow"));
    setWindowTitle(QStringLiteral("Quarn!"));
    resize(774, 612);
}
