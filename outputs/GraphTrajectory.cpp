#include "outputs/GraphTrajectory.h"

TfrmGraphTrajectory::TfrmGraphTrajectory(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGraphTrajectory"));
    setWindowTitle(QStringLiteral("Graph Trajectory"));
    resize(817, 570);
}
