#pragma once

#include <QDialog>

// Waits for its own window; for now the window with its name, caption and size.
class TfrmMyGuns : public QDialog {
    Q_OBJECT

public:
    explicit TfrmMyGuns(QWidget* parent = nullptr);
};
