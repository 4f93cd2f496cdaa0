#pragma once

#include <QDialog>

// Waits for its own window; for now the window with its name, caption and size.
class TfrmGraphTrajectory : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGraphTrajectory(QWidget* parent = nullptr);
};
