#pragma once
// The gun editor ("ADD/EDIT GUN"): one gun record, filled by My Guns for a new gun
// (bAddGun) or for the gun chosen there (bEditGun, sEditGunId). SAVE checks the
// values, writes the row through My Guns' connection and makes My Guns list its guns
// again; PRINT writes the record as the page "gpp.htm" and opens it.

#include "RecordWindow.h"

#include <memory>

namespace Ui {
class TfrmAddEditGun;
}

struct GunRecord;

class TfrmAddEditGun : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmAddEditGun(QWidget* parent = nullptr);
    ~TfrmAddEditGun() override;

    void FormShow() override;
    void FormCloseQuery() override;
    void btnSaveGunClick();
    // The checks of a save: each failure shows its message, focuses its field and
    // sets bInvalidEntry. A number field holding no number raises ConversionError.
    void CheckValues();
    // Their limits, inclusive; a sight height of 0 is refused too.
    static constexpr double kMinGunWeight = 0.5;
    static constexpr double kMaxGunWeight = 100;
    static constexpr double kMaxSightHeight = 12;
    void btnCancelAEClick();
    void btnPrintNowClick();

    // Empties every text field and selects the scope precision item; the category
    // choice stays.
    void clearFields(int scopePrecisionItem);
    // The record as the fields hold it, exactly as typed (gunid is not a field).
    GunRecord fieldValues() const;
    // Fills the fields from the record; a scope precision that is no item selects
    // `fallbackScopeItem`. The category choice changes only for a known category.
    void showRecord(const GunRecord& gun, int fallbackScopeItem);
    void setCategoryIndex(int index);

protected:
    void closeByEscape() override { btnCancelAEClick(); }

private:
    const std::unique_ptr<Ui::TfrmAddEditGun> ui;

    void connectHandlers();
};
