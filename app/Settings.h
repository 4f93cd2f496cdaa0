#pragma once

#include <QDialog>

// Waits for its own window; for now the window with its name, caption and size.
class TfrmSettings : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSettings(QWidget* parent = nullptr);
};
