#pragma once
// My Loads ("Your Loads"): every gun in a combo, the loads of the selected gun in a
// list, and the way to add, edit, delete them and make one the current load.
//
//   gun combo (aListGun...)  --> loads of that gun (list + the store's aLoad... lists)
//   Add / Edit               --> load editor (frmAddEditLoad), which refills the list
//   APPLY                    --> store (sLoadId, case, primer, powder, drag code) and
//                                the main window's load fields; a load of another gun
//                                makes that gun current too; then the main calculation
//   pick mode (bCompareLoadPick when shown): LOAD A/B/C --comparisonLoadPicked--> a
//                                slot of the load comparison; the window stays open

#include "ComparedLoadPick.h"
#include "RecordWindow.h"
#include "UserDatabase.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TfrmMyLoads;
}

class TfrmMyLoads : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmMyLoads(QWidget* parent = nullptr);
    ~TfrmMyLoads() override;

    // The connection of the load windows; the load editor writes through it.
    UserDatabase SQLConLoads;
    // The data folder, set just before a help page is opened.
    QString sGetPathToHelpPage;

    void FormShow() override;
    void FormCloseQuery() override;
    void PopulateGunList();
    void ShowAllGuns(const std::vector<GunRecord>& guns);
    void cmbSelectYourGunChange();
    void GetLoadsByType();
    void ShowAllLoads(const std::vector<LoadRecord>& loads);
    void listShowLoadsClick();
    void ShowLoadData(const std::optional<LoadRecord>& load);
    void btnAddLoadClick();
    void btnEditLoadClick();
    void btnDeleteLoadClick();
    void btnApplyLoadClick();
    void btnCloseLoadClick();
    // The pick mode of the load comparison.
    void btnLoadAClick();
    void btnLoadBClick();
    void btnLoadCClick();
    void btnCloseClick();
    void lblNeedHelpClick();
    void GetFilePath();

signals:
    // LOAD A, B or C in the comparison's pick mode: the comparison (outputs/, above)
    // takes the load into that slot.
    void comparisonLoadPicked(const ComparedLoadPick& pick);

protected:
    void closeByEscape() override;

private:
    const std::unique_ptr<Ui::TfrmMyLoads> ui;

    void connectHandlers();
    void clearLoadList();
    // The selected gun's index in the gun lists, -1 when none is selected.
    int selectedGun() const;
    // The selected load row, or -1 after the message for a missing selection.
    int requireSelectedRow(const QString& message) const;
    // Recalculates the main window, then closes the connection and the window; they
    // close even when the calculation fails, so the window can always be left.
    void recalculateAndClose();
    // LOAD A, B or C (slot 0, 1, 2) with the selected row.
    void pickLoad(int slot);

    // Shown in the comparison's pick mode (for this showing only).
    bool bPickMode = false;
};
