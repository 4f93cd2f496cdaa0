#pragma once
// The About box: the program's picture, its version (the store's sVersion) and two
// fixed notices. Fixed size, only a close box in its title bar.

#include <QDialog>

#include <memory>

#include "ui_About.h"

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

    // The controls of the box, by their names.
    const std::unique_ptr<Ui::TfrmAbout> ui;

    void FormShow();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
};
