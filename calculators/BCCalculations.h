#pragma once
// The BC window ("Convert/Calculate BC"), opened modally by the load editor. The first
// tab converts the load's coefficient to another drag table at a velocity
// (DragFunctions.h); the second finds the coefficient that takes the bullet from one
// measured velocity to another over a distance (VelocitySearches.h). Both start from
// the load editor's fields when the window is shown, and their Apply buttons write the
// result back into the editor and close the window.

#include "CalculatorWindow.h"

#include <QString>

#include <memory>

namespace Ui {
class TfrmBCCalculations;
}
class CalculatorResult;

class TfrmBCCalculations : public CalculatorWindow {
    Q_OBJECT

public:
    explicit TfrmBCCalculations(QWidget* parent = nullptr);
    ~TfrmBCCalculations() override;

    // The data folder, set before a help page is opened.
    QString sGetPathToHelpPage;

    void FormShow() override;
    void btnConvertClick();
    void btnUseBCClick();
    void btnCalcBCClick();
    void CalcBC();
    void lblApplyBCClick();
    void lblNeedHelpClick();
    void lblNeedHelp1Click();
    void GetFilePath();
    void Open(const QString& path);

private:
    void connectHandlers();

    std::unique_ptr<Ui::TfrmBCCalculations> ui;
    // The two tabs' results, owned by the window.
    CalculatorResult* conversion = nullptr;
    CalculatorResult* foundBC = nullptr;
};
