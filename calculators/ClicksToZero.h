#pragma once
// Clicks to zero: the offset of a shot group from the aiming point, measured at a
// distance, turned into clicks of the current gun's scope for elevation and windage.
//
//   FormShow: sScopePrecision --> vClickValue; main window's target range --> distance
//   Get CLICKS: checks --> offsets, distance, vClickValue, unit --> ScopeClicks -->
//               two labels (a refused entry withdraws them)

#include "CalculatorWindow.h"

#include <QString>

#include <memory>

namespace Ui {
class TfrmClicksZero;
}
class CalculatorResult;

class TfrmClicksZero : public CalculatorWindow {
    Q_OBJECT

public:
    explicit TfrmClicksZero(QWidget* parent = nullptr);
    ~TfrmClicksZero() override;

    void FormShow() override;
    void btnCalcClicksClick();
    void lblNeedHelpClick();
    void GetFilePath();
    void Open(const QString& path);

    QString sGetPathToHelpFile;

private:
    std::unique_ptr<Ui::TfrmClicksZero> ui;
    // The two clicks labels, owned by the window.
    CalculatorResult* clicks = nullptr;
};
