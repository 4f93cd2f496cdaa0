#pragma once
// The About box: the program's picture, its version (the store's sVersion) and two
// fixed notices. Fixed size, only a close box in its title bar.

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAbout;
}

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

    void FormShow();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const std::unique_ptr<Ui::TfrmAbout> ui;
};
