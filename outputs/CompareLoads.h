#pragma once
// The load comparison: up to three loads A, B and C with the main window's sight
// height, one target range and one zero range, side by side on the target picture, in
// large type and in a grid; beside the main window, not modal.
//
//   slots (tick, four edits, drag list) + ranges --CheckUserInput--> engine inputs
//   cmdQuarnCompareClick: atmosphere dialog + inputs --computeComparedLoad, per ticked
//       slot--> grid row, value in large type, marker; the store's engine inputs stay
//       the main window's
//   "Show" items: the compared quantity --> saved graph types, wind display, comparison
//   Find items --loadsPickRequested / librarySearchPickRequested--> My Loads or the
//       library search, modal (program/ opens them) --takeLoadPick--> a slot
//   atmosphere dialog's APPLY --conditionsApplied--> comparison and wind, while shown
//   closing: ticks into the store ("True"/"False"), then the main calculation
//
// The three slots are built and handled by one piece of code that takes the slot.

#include "ComparedLoadPick.h"
#include "GraphTrajectory.h"

#include <QMainWindow>

#include <array>
#include <memory>

namespace Ui {
class TfrmCompareLoads;
}

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
struct ComparedQuantity;

class TfrmCompareLoads : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmCompareLoads(QWidget* parent = nullptr);
    ~TfrmCompareLoads() override;

    static constexpr int kSlots = 3;

    // Set when the input check failed.
    bool bGetOutOfHere = false;
    // The data folder, set just before the help page is opened.
    QString sGetPathToHelpPage;

    void FormShow();
    // Stores the window's size pair; never refuses.
    bool FormCloseQuery();
    void FormClose();

    // "QUARN!": the comparison.
    void cmdQuarnCompareClick();
    // Every "Show" item runs this with its own row.
    void compareValueClick(const ComparedQuantity& quantity);
    void mnuGraphComparisonClick();
    void btnGraphComparisonClick();
    void mnuLoadsClick();
    void mnuFindAmmoClick();
    void mnuChangeAtmosphereClick();
    void lblNeedHelpClick();
    void mnuExitClick();

    // The steps of the comparison.
    void HideCertainObjects();
    void PrepareGridValues();
    // The range and slot checks; a failure shows its message, focuses its edit, sets
    // bGetOutOfHere and returns false. A text that is not a number raises the
    // conversion message.
    bool CheckUserInput();
    // The check marks of the "Show" items and the wind display.
    void CheckMenu();
    // The wind under the target: shown while the drift is compared and the wind blows.
    void updateWindDisplay();
    void GetFilePath();
    void Open(const QString& path);

    // A load handed over by My Loads or the library search: each field it brings
    // replaces the slot's, an empty one (a library bullet's velocity) leaves the
    // slot's as it is.
    void takeLoadPick(const ComparedLoadPick& pick);
    // The atmosphere dialog applied new conditions: while the window is shown, the
    // comparison runs again and the wind display follows.
    void conditionsApplied();

    // The slot's marker on imgTargetMain.
    int markerOf(int slot) const;
    // The slots' texts as the graph of the compared loads reads them.
    TfrmGraphTrajectory::ComparedLoads comparedLoads() const;

signals:
    // "Your Loads" and "Search For Ammo/Bullet": open My Loads or the library search
    // modally, in their pick mode (bCompareLoadPick is set).
    void loadsPickRequested();
    void librarySearchPickRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls of one slot, in the slot tab, beside the target and by the grid.
    struct LoadSlot {
        QCheckBox* check = nullptr;
        QLabel* colourKey = nullptr;
        QLineEdit* weight = nullptr;
        QLineEdit* velocity = nullptr;
        QLineEdit* coefficient = nullptr;
        QLineEdit* description = nullptr;
        QComboBox* dragTable = nullptr;
        QLabel* valueCircle = nullptr;
        QLabel* value = nullptr;
        QLabel* offTarget = nullptr;
        QLabel* rowMark = nullptr;
        int marker = -1;
    };

    const std::unique_ptr<Ui::TfrmCompareLoads> ui;
    std::array<LoadSlot, kSlots> slots_;

    void buildSlot(int slot);
    void createMenus();
    void connectHandlers();
    QAction* quantityAction(const ComparedQuantity& quantity) const;
    void writeGridRow(int row, const std::array<QString, 7>& texts);
    // Places the slot's marker for the path and drift texts of its row.
    void ShotPosition(int slot, const QString& pathText, const QString& driftText,
                      int windDirection);
};
