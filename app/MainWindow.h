#pragma once
// The main window: the current gun and load, the ranges and the firing angle, the
// "QUARN!" calculation with its results, sight corrections and lock-in sights, the
// target picture, the menus, and the user's state from one run to the next.
//
//   start-up (FormShow): usersettings row + settings.dat --> fields, store, menus
//   record windows, menus, dialogs  --texts-->  main window's fields (ui->txt...)
//   btnQuarnClick: fields + atmosphere dialog --> store --> engine (zero, target)
//                  --> display texts in the store --> target, corrections, figures
//   closing (FormCloseQuery): checks --> settings.dat + usersettings row
//
// Other windows drive it by its names: ui->txtTargetRange, ui->txtmuzzlevelocity ...
// are its controls, btnQuarnClick() its one recalculation entry.

#include "platform/Database.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "ui_MainWindow.h"

struct TargetKind;
enum class CorrectionUnit;

class TfrmMainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMainWindow(QWidget* parent = nullptr);
    ~TfrmMainWindow() override;

    // The controls and menu items of the window, by their names.
    const std::unique_ptr<Ui::TfrmMainWindow> ui;

    // Start-up: the version, the user's state, the target, unit, speed, drift display
    // and window sizes, then the first calculation. Runs once, just after the first
    // show; a driver that sets the window's state itself (a test) clears the flag.
    void FormShow();
    bool bRunStartupOnShow = true;
    void GetDataBasePath();
    void GetUserSettings();
    void ShowSelectResults(const std::vector<QStringList>& rows);
    // The closing check and the saving of the user's state; false keeps the window
    // open.
    bool FormCloseQuery();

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

    // The target picture: the nine kinds, the marker and the drift display.
    void mnuDefault10Click();
    void mnu20inchTrgClick();
    void mnu40inchTrgClick();
    void mnu80inchTrgClick();
    void mnuSquare20inchTrgClick();
    void mnuSquare40inchTrgClick();
    void mnuSightInTargetClick();
    void mnuargongtarget8Click();
    void mnuargongtarget16Click();
    void LoadTargetType();
    void ShotPosition();
    void ShowShotOnTarget();
    void WindDriftPosition();
    void mnuShowWindDriftClick();
    // The stored code of the checked target kind (the store's iTargetSize when none is).
    int checkedTargetKindCode() const;
    // The marker's offsets of the last placing, in design pixels.
    double sPosition = 0;
    double sDriftPosition = 0;
    // The bullet marker on imgTargetMain.
    int shpBullet = -1;

    // Menus.
    void mnuMyGunsClick();
    void btnMyGunsClick();
    void mnuMyLoadsClick();
    void btnMyLoadsClick();
    void mnuSightInTrgClick();
    void mnuChangeAtmosphericConditionsClick();
    void mnuSetWindSpeedDirClick();
    void mnuTargetSpeedClick();
    void mnuRangeDefaultsClick();
    void mnuMetresClick();
    void mnuYardsClick();
    void mnuResetSizesClick();
    void mnuExitClick();
    void mnuOptimiseLoadClick();
    void mnuBallisticReportClick();
    void mnuGraphTrajectoryClick();
    void mnuClicksZeroClick();
    void mnuGunPistolRecoilClick();
    void mnuCompareLoadsClick();
    void mnuSaveToDiskClick();
    void mnuContentsClick();
    void mnuLatestVersionClick();
    void mnuAboutClick();
    // Help pages: the data folder, and opening a page or web address.
    QString sGetPathToHelpFile;
    void GetFilePath();
    void Open(const QString& path);

    // The path text of this window's last calculation: other windows leave their own
    // numbers in the store's vBulletPath, the lock-in sentence needs this one.
    QString lastPathText() const { return sLastPathText; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction, in this order.
    void createMenus();
    void createPictures();
    void hideStartupControls();
    void initialiseState();
    void connectHandlers();
    void connectMenus();

    // Start-up steps 1 to 9; returns early where a step ends the sequence.
    void runStartupSteps();
    void applyTargetKindCode();
    void applyRangeUnitName();
    void applyTargetSpeed();
    void applyDriftDisplay();
    void saveUserState();

    // Parts of the calculation.
    bool validateRanges();
    void rejectInput(const QString& message, QWidget* field);
    void enableAfterValidation();
    void readInputs();
    void storeDisplayTexts();
    void showResults();
    void showSightSentence();

    void setCorrectionUnit(CorrectionUnit unit);
    // The flags and check marks of the unit, without a calculation.
    void checkCorrectionUnit(CorrectionUnit unit);
    void switchLockInOn();
    void switchLockInOff();
    void setResultFiguresToZero();
    CorrectionUnit correctionUnit() const;

    void selectTargetKind(const TargetKind& kind);
    void checkTargetKindItem(const TargetKind& kind);
    void setRangeUnit(bool metres);
    void showWindTexts();

    QString sLastPathText;
    std::optional<Database> SQLRecallSettings;
    // The row as start-up read it, and whether it was applied whole: only then is
    // it written back at exit.
    QStringList sUserSettingsAsRead;
    bool bUserSettingsApplied = false;
    // The database could not give the row (its message was shown).
    bool bUserStateUnreadable = false;
};
