#pragma once

#include <QDialog>

// Waits for its own window; for now the window with its name, caption and size.
class TfrmSearchABDB : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSearchABDB(QWidget* parent = nullptr);
};
