#pragma once

#include <QMainWindow>

// Waits for its own window; for now the window with its name, caption and size.
class TfrmMainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMainWindow(QWidget* parent = nullptr);
};
