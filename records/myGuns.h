#pragma once
// My Guns ("Your Guns"): the guns of one category, and the way to add, edit, delete
// them and make one the current gun of the main window.
//
//   category combo --> guns of that category (list + the store's aGun... lists)
//   Add / Edit     --> gun editor (frmAddEditGun), which refills this list after a save
//   APPLY          --> store (sGunId ...) and the main window's sight height, gun
//                      weight and caption, then the main calculation

#include "RecordWindow.h"
#include "UserDatabase.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TfrmMyGuns;
}

class TfrmMyGuns : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmMyGuns(QWidget* parent = nullptr);
    ~TfrmMyGuns() override;

    // The category item shown, and choosing one as the user would.
    int categoryIndex() const;
    void setCategoryIndex(int index);
    // The connection of the gun windows; the gun editor writes through it.
    UserDatabase SQLConGuns;
    // The data folder, set just before a help page is opened.
    QString sGetPathToHelpPage;

    void FormShow() override;
    void FormCloseQuery() override;
    void cmbSelectGunTypeChange();
    void GetGunsByType();
    void ShowSelectResults(const std::vector<GunRecord>& guns);
    void LocateGuninDBByGunID();
    void ShowGunData(const std::optional<GunRecord>& gun);
    void btnAddGunClick();
    void btnEditGunClick();
    void btnDeleteGunClick();
    void btnApplyGunClick();
    void btnCloseLoadClick();
    void lblNeedHelpClick();
    void GetFilePath();

protected:
    void closeByEscape() override { btnCloseLoadClick(); }

private:
    const std::unique_ptr<Ui::TfrmMyGuns> ui;

    void connectHandlers();
    // The selected row, or -1 after the message for a missing selection.
    int requireSelectedRow(const QString& message) const;
    // Recalculates the main window, then closes the connection and the window; they
    // close even when the calculation fails, so the window can always be left.
    void recalculateAndClose();
};
