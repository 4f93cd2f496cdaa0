#pragma once
// The main window: the current gun and load, the ranges and the firing angle, the
// "QUARN!" calculation with its results, sight corrections and lock-in sights.
//
//   record windows, start-up, menus  --texts-->  main window's fields (ui->txt...)
//   btnQuarnClick: fields + atmosphere dialog --> store --> engine (zero, target)
//                  --> display texts in the store --> target, corrections, figures
//
// Other windows drive it by its names: ui->txtTargetRange, ui->txtmuzzlevelocity ...
// are its controls, btnQuarnClick() its one recalculation entry.

#include <QMainWindow>

#include <memory>

#include "ui_MainWindow.h"

enum class CorrectionUnit;

class TfrmMainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMainWindow(QWidget* parent = nullptr);
    ~TfrmMainWindow() override;

    // The controls and menu items of the window, by their names.
    const std::unique_ptr<Ui::TfrmMainWindow> ui;

    // The main calculation; every window that changed an input of this one calls it.
    void btnQuarnClick();
    // Recalculates once after the graph window closed (bRecalcOnActivate).
    void FormActivate();
    // The input checks of the calculation, which the closing check repeats: a failing
    // field shows its message, disables "Calculate" and the range units and takes the
    // focus. A text that is not a whole number raises the conversion message.
    bool checkTargetRange();
    bool checkZeroRange();
    bool checkFiringAngle();

    // Sight corrections: the unit of both correction labels (exactly one is set).
    bool bWCCLICKS = true;
    bool bWCMOA = false;
    bool bWCMILS = false;
    void mnuClicksWCClick();
    void mnuMOAWCClick();
    void mnuMILSWCClick();
    void GetScopePrecision();
    void ElevationAdjustments();
    // Lock-in sights: toggles by the store's iSightsLocked, not by the switch position.
    void chkAdjustSightsClick();

    // The target picture after a calculation: path box and correction labels.
    void ShotPosition();
    // The wind and elevation correction while the drift display is on.
    void WindDriftPosition();

    // The atmosphere dialog, modal.
    void mnuChangeAtmosphericConditionsClick();
    void mnuSetWindSpeedDirClick();

    // The path text of this window's last calculation: other windows leave their own
    // numbers in the store's vBulletPath, the lock-in sentence needs this one.
    QString lastPathText() const { return sLastPathText; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction, in this order.
    void createMenus();
    void createPictures();
    void hideStartupControls();
    void connectHandlers();

    // Parts of the calculation.
    bool validateRanges();
    void rejectInput(const QString& message, QWidget* field);
    void enableAfterValidation();
    void readInputs();
    void storeDisplayTexts();
    void showResults();
    void showSightSentence();

    void setCorrectionUnit(CorrectionUnit unit);
    void switchLockInOn();
    void switchLockInOff();
    void setResultFiguresToZero();
    CorrectionUnit correctionUnit() const;

    QString sLastPathText;
};
