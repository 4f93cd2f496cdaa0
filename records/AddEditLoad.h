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

struct LibraryEntry;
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
    void btnCancelAEClick();
    void btnPrintNowClick();
    void btnSearchABDBClick();
    void btnFindBCClick();
    void btnFindMVClick();

    // Empties every value field and selects "G1"; the gun label stays.
    void clearFields();
    // The record as the fields hold it, exactly as typed, with sLoadGunId as its gun.
    LoadRecord fieldValues() const;
    // APPLY of the library search: maker, bullet style, weight and coefficient, and
    // the velocity only where the row has a factory velocity; the drag table and
    // every other field stay as they are.
    void applyLibraryEntry(const LibraryEntry& entry, bool withVelocity);

protected:
    void closeByEscape() override { btnCancelAEClick(); }

private:
    void connectHandlers();
};
