#pragma once

#include <QDialog>

// Waits for its own window; for now the window with its name, caption and size.
class TfrmAtmosphere : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAtmosphere(QWidget* parent = nullptr);
};
