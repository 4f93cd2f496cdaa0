#pragma once
// The load editor ("ADD/EDIT LOADS - SEARCH AMMO/BULLET LIBRARY"): one load record,
// filled by My Loads for a new load of the gun it shows (bAddLoad, sLoadGunId) or for
// the load chosen there (bEditLoad, sLoadId). SAVE checks the values, writes the row
// through My Loads' connection and makes My Loads list the loads again; PRINT writes
// the record as the page "lpp.htm" and opens it. The library search opens from here;
// the BC and muzzle-velocity calculators (calculators/, above) open on this window's
// request signals. All three read and write its fields through the functions below.

#include "InputChecks.h"
#include "RecordWindow.h"

#include <memory>

namespace Ui {
class TfrmAddEditLoad;
}

struct LibraryEntry;
struct LoadRecord;

class TfrmAddEditLoad : public RecordWindow {
    Q_OBJECT

public:
    explicit TfrmAddEditLoad(QWidget* parent = nullptr);
    ~TfrmAddEditLoad() override;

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
    static constexpr std::int32_t kMinMuzzleVelocity = ::kMinMuzzleVelocity;
    static constexpr std::int32_t kMaxMuzzleVelocity = ::kMaxMuzzleVelocity;
    static constexpr double kMinBallisticCoefficient = 0.001;
    static constexpr double kMaxBallisticCoefficient = 2;
    // The coefficient check, for the calculators that write txtBC as well: whether a
    // number text passes it, and the message that refuses one.
    static bool acceptsBallisticCoefficient(const QString& text);
    static QString ballisticCoefficientRefusal();
    void btnCancelAEClick();
    void btnPrintNowClick();
    void btnSearchABDBClick();
    void btnFindBCClick();
    void btnFindMVClick();

    // Empties every value field and selects "G1"; the gun label stays.
    void clearFields();
    // The record as the fields hold it, exactly as typed, with sLoadGunId as its gun.
    LoadRecord fieldValues() const;
    // Fills the value fields from the record (the gun label and gunid stay); a drag
    // table that is no item selects "G1".
    void showRecord(const LoadRecord& load);
    // The gun the load belongs to, as the label above the fields shows it.
    void setGunCaption(const QString& caption);
    // The fields the calculators fill with their results.
    void setBallisticCoefficient(const QString& text);
    void setMuzzleVelocity(const QString& text);
    void setDragTable(const QString& name);

    // APPLY of the library search: maker, bullet style, weight and coefficient, and
    // the velocity only where the row has a factory velocity; the drag table and
    // every other field stay as they are.
    void applyLibraryEntry(const LibraryEntry& entry, bool withVelocity);

signals:
    // "FIND BC" and "FIND MV": the calculators live in a folder above this one.
    void bcCalculatorRequested();
    void mvCalculatorRequested();

protected:
    void closeByEscape() override { btnCancelAEClick(); }

private:
    const std::unique_ptr<Ui::TfrmAddEditLoad> ui;

    void connectHandlers();
};
