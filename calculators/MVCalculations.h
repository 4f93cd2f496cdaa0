#pragma once
// The muzzle-velocity window ("Muzzle Velocity"), opened modally by the load editor.
// The first tab corrects a chronograph reading to the true muzzle velocity
// (TrueVelocity.h); the second finds the muzzle velocity that reproduces a drop or
// rise measured at the second range of a zero pair (VelocitySearches.h). Both start
// from the load editor's fields and write the velocity back into its txtMV.

#include "CalculatorWindow.h"

#include <QString>

#include "ShotStore.h"

#include <memory>

namespace Ui {
class TfrmMVCalculations;
}
class CalculatorResult;

class TfrmMVCalculations : public CalculatorWindow {
    Q_OBJECT

public:
    explicit TfrmMVCalculations(QWidget* parent = nullptr);
    ~TfrmMVCalculations() override;

    // The data folder, set before a help page is opened.
    QString sGetPathToHelpPage;
    // The true muzzle velocity: its whole-number text once shown, empty before.
    Tagged Vm;
    // The velocity the last drop search found, and whether it found none (or none ran
    // yet): then there is nothing to apply.
    double iNewVel = 0;
    bool bResetAll = true;

    void FormShow() override;
    void cmdCalculateClick();
    void cmdApplyToMainClick();
    void lblNeedHelpClick();
    void btnFindMVDropClick();
    void FindMV();
    void lblApplyFoundMVClick();
    void lblNeedHelpNowClick();
    void GetFilePath();
    void Open(const QString& path);

private:
    void connectHandlers();

    std::unique_ptr<Ui::TfrmMVCalculations> ui;
    // The two tabs' results, owned by the window.
    CalculatorResult* trueVelocity = nullptr;
    CalculatorResult* dropVelocity = nullptr;
};
