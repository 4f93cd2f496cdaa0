#pragma once
// The main window: the current gun and load, the ranges and the firing angle, the
// "QUARN!" calculation with its results, sight corrections and lock-in sights, the
// target picture, the menus, and the user's state from one run to the next.
//
//   start-up (FormShow): usersettings row + settings.dat --> fields, store, menus
//   record windows, menus, dialogs  --texts-->  main window's fields (setFieldText)
//   btnQuarnClick: fields + atmosphere dialog --> store --> engine (zero, target)
//                  --> display texts in the store --> target, corrections, figures
//   closing (FormCloseQuery): checks --> settings.dat + usersettings row
//
// Other windows read and fill its fields through fieldText / setFieldText and
// recalculate through btnQuarnClick(). The menus that open windows of the folders
// above announce it by a signal, which program/ connects.

#include "Database.h"
#include "ProgramEnd.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TfrmMainWindow;
}

struct TargetKind;
struct WindowSize;
enum class CorrectionUnit;
class UserStatePlaces;

class TfrmMainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMainWindow(QWidget* parent = nullptr);
    ~TfrmMainWindow() override;

    // The fields that other windows read and fill: the current load and gun, the
    // ranges and the firing angle (edits), the load's labels and the target's scale.
    enum class Field {
        MuzzleVelocity,            // txtmuzzlevelocity
        BallisticCoefficient,      // txtballisticcoefficient
        BulletWeight,              // txtbulletweight
        SightHeight,               // txtsightheight
        PowderCharge,              // txtPowderCharge
        GunWeight,                 // txtGunWeight
        TargetRange,               // txtTargetRange
        ZeroRange,                 // txtZeroRange
        FiringAngle,               // txtFiringAngle
        LoadDescription,           // lblLoadDes
        Manufacturer,              // lblMNF
        BallisticCoefficientLabel, // lblBC
        MuzzleVelocityLabel,       // lblMV
        BulletStyleWeight,         // lblBulletStyleWeight
        TargetSizeScale,           // lblTargetSizeScale
    };
    QString fieldText(Field field) const;
    void setFieldText(Field field, const QString& text);
    // The range unit the menus have checked (neither after a start-up row that named
    // another unit).
    bool metresChecked() const;
    bool yardsChecked() const;
    // The wind display under the target for a direction and speed as the atmosphere
    // dialog holds them; the arrow shows only while the drift display is on.
    void updateWindDisplay(const QString& directionText, const QString& speedText);
    // Where start-up puts the usersettings row and the closing check collects it;
    // without one the row is neither applied nor written back.
    void setUserStatePlaces(UserStatePlaces* places) { userStatePlaces_ = places; }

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
    // The client area below the menu bar: the size that the window's size pair keeps.
    QSize clientAreaSize() const;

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

signals:
    // The menus and buttons that open windows of the folders above this one.
    void myGunsRequested();
    void myLoadsRequested();
    void sightInTargetRequested();
    void optimiseLoadRequested();
    void ballisticReportRequested();
    void graphTrajectoryRequested();
    void clicksZeroRequested();
    void gunRecoilRequested();
    void compareLoadsRequested();
    void backupRestoreRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const std::unique_ptr<Ui::TfrmMainWindow> ui;

    // Construction, in this order.
    void createMenus();
    void createPictures();
    void hideStartupControls();
    void initialiseState();
    void connectHandlers();
    void connectMenus();
    void scaleContentWithWindow();

    // Start-up steps 1 to 9; returns early where a step ends the sequence.
    void runStartupSteps();
    void applyTargetKindCode();
    void applyRangeUnitName();
    void applyTargetSpeed();
    void applyDriftDisplay();
    void saveUserState();
    // The window's size for a client area of the pair's size (a dimension of 0 or
    // less keeps its size), and the menu bar's height above the client area.
    void applyClientAreaSize(const WindowSize& pair);
    int menuBarHeight(int windowWidth) const;

    // Parts of the calculation.
    bool validateRanges();
    void rejectInput(const QString& message, QWidget* field);
    void enableAfterValidation();
    void readInputs();
    void storeDisplayTexts();
    void showResults();
    void showSightSentence();
    // A calculation that failed after the range checks: its figures, sight sentence,
    // corrections and marker go, so that nothing of an earlier shot stays on screen.
    void withdrawShot();
    // The marker, the path box, the off-target note and both correction labels.
    void withdrawTargetPicture();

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
    // Puts a path text into the path box, shown whole from its first character.
    void showPathText(const QString& text);
    // The path box at a place of the form's box; a longer text widens it to one side.
    enum class PathBoxGrowth { Right, Left };
    void placePathBox(double formLeft, PathBoxGrowth growth);
    void placePathBoxOffTarget();
    void fitPathBox();

    // The path text of this window's last calculation: other windows leave their own
    // numbers in the store's vBulletPath, the lock-in sentence needs this one.
    QString sLastPathText;
    // The path box's width in the form, the least it keeps however short its text,
    // and where it stands now.
    double pathBoxFormWidth = 0;
    double pathBoxFormLeft = 0;
    PathBoxGrowth pathBoxGrowth = PathBoxGrowth::Right;
    std::optional<Database> SQLRecallSettings;
    // A restore closes the connection; the closing save opens it again.
    ConnectionRegistration settingsConnection{[this] { SQLRecallSettings.reset(); }};
    // The row as start-up read it, and whether it was applied whole: only then is
    // it written back at exit.
    QStringList sUserSettingsAsRead;
    bool bUserSettingsApplied = false;
    UserStatePlaces* userStatePlaces_ = nullptr;
    // The database could not give the row (its message was shown).
    bool bUserStateUnreadable = false;
};
