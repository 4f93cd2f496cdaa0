#pragma once
// Gun recoil: the free recoil energy of the current gun with the current load, from
// gun weight, bullet weight, muzzle velocity and powder charge.
//
//   FormShow: main window's four fields --> edits --> computed at once (unless the
//             load is a factory load without a charge)
//   Calculate: checks --> FreeRecoil --> lblFreeRecoilEnergy (a refused entry
//              withdraws it)

#include "CalculatorWindow.h"

#include <QString>

#include <memory>

namespace Ui {
class TfrmGunRecoil;
}
class CalculatorResult;
class QLineEdit;

class TfrmGunRecoil : public CalculatorWindow {
    Q_OBJECT

public:
    explicit TfrmGunRecoil(QWidget* parent = nullptr);
    ~TfrmGunRecoil() override;

    void FormShow() override;
    void cmdCalculateRecoilClick();
    void btnCloseClick();
    void lblNeedHelpClick();
    void GetFilePath();
    void Open(const QString& path);

    // The last result, "0.00" ("" before the first).
    QString EG;
    QString sGetPathToHelpPage;

private:
    // A failed check: the message, and the focus on the field.
    void rejectField(QLineEdit* field, const QString& message);

    std::unique_ptr<Ui::TfrmGunRecoil> ui;
    // The energy label, owned by the window.
    CalculatorResult* energy = nullptr;
};
