#pragma once
// The load editor ("ADD/EDIT LOADS - SEARCH AMMO/BULLET LIBRARY"): one load record,
// filled by My Loads for a new load of the gun it shows (bAddLoad, sLoadGunId) or for
// the load chosen there (bEditLoad, sLoadId). SAVE checks the values, writes the row
// through My Loads' connection and makes My Loads list the loads again; PRINT writes
// the record as the page "lpp.htm" and opens it. The library search and the BC and
// muzzle-velocity calculators open from here and write into its fields.

#include "records/RecordWindow.h"

#include <memory>

#include "ui_AddEditLoad.h"

struct LoadRecord;

class TfrmAddEditLoad : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmAddEditLoad(QWidget* parent = nullptr);
    ~TfrmAddEditLoad() override;

    // The controls of the window, by their names.
    const std::unique_ptr<Ui_TfrmAddEditLoad> ui;

    void FormShow() override;
    void FormCloseQuery() override;
    void btnSaveLoadClick();
    // The checks of a save: each failure shows its message, focuses its field and
    // sets bInvalidEntry. A number field holding no number raises ConversionError.
    void CheckValues();
    // Their limits, inclusive. No coefficient above 2 exists (the library's largest is
    // about 1.2); a larger one is a typing error that would fly the bullet without drag.
    static constexpr std::int32_t kMinBulletWeight = 5;
    static constexpr std::int32_t kMaxBulletWeight = 2000;
    static constexpr std::int32_t kMinMuzzleVelocity = 300;
    static constexpr std::int32_t kMaxMuzzleVelocity = 4500;
    static constexpr double kMinBallisticCoefficient = 0.001;
    static constexpr double kMaxBallisticCoefficient = 2;
    void btnCancelAEClick();
    void btnPrintNowClick();
    void btnSearchABDBClick();
    void btnFindBCClick();
    void btnFindMVClick();

    // Empties every value field and selects "G1"; the gun label stays.
    void clearFields();
    // The record as the fields hold it, exactly as typed, with sLoadGunId as its gun.
    LoadRecord fieldValues() const;

protected:
    void closeByEscape() override { btnCancelAEClick(); }

private:
    void connectHandlers();
};
