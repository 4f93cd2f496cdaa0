#pragma once

#include <QDialog>

// Waits for its own window; for now the window with its name, caption and size.
class TfrmGunRecoil : public QDialog {
    Q_OBJECT

public:
    explicit TfrmGunRecoil(QWidget* parent = nullptr);
};
