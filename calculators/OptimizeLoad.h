#pragma once
// The load optimiser: for the main window's gun and load and a chosen vital zone, the
// zero range that keeps the rise within half the zone, the sight-in height at the
// target range and the point-blank range.
//
//   zone choice --> vVitalZone;  FormShow / FormClose <--> sVitalZone, sCustomVitalZone,
//                                                          sCheckedZone
//   Find: main window's target range and velocity + store --> OptimumSearch
//         --> result lines here, sOptimumSights / sOptimumPBR for the report
//   Transfer: zero range --> main window's txtZeroRange, main calculation
//   every close: main calculation (the search left its own inputs in the store)

#include "CalculatorWindow.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Ui {
class TfrmOptimizeLoad;
}
class CalculatorResult;
class QRadioButton;

class TfrmOptimizeLoad : public CalculatorWindow {
    Q_OBJECT

public:
    explicit TfrmOptimizeLoad(QWidget* parent = nullptr);
    ~TfrmOptimizeLoad() override;

    void FormShow() override;
    void rd3InchVZClick();
    void rd5InchVZClick();
    void rd6InchVZClick();
    void rd10InchVZClick();
    void rdCustomZoneClick();
    void cmdFindOptimimumSettingsClick();
    void FindOptimumSettings();
    void btnTransferMWClick();
    void btnCloseClick();
    void lblNeedHelpClick();
    void GetFilePath();
    void Open(const QString& path);

    // The last search, kept until the next one.
    QString SightIn;
    std::int32_t MaxOrdDistance = 0;
    std::int32_t InitialTargetRange = 0;
    std::int32_t PointBlankRange = 0;
    QString sGetPathToHelpPage;

protected:
    void FormClose() override;

private:
    void connectHandlers();
    // Preset 0 to 3: the 3, 5, 6 and 10-inch zones.
    void choosePresetZone(std::size_t preset);
    void showResults(bool visible);
    std::array<QRadioButton*, 4> presetButtons() const;
    // The zone button of a stored choice ("vz1" ... "vz5"), nullptr for any other text.
    QRadioButton* zoneButton(const QString& checkedZone) const;
    void clickZoneButton(QRadioButton* button);

    std::unique_ptr<Ui::TfrmOptimizeLoad> ui;
    // The settings of the last search while they belong to the zone on screen, owned
    // by the window: withdrawn, the four result controls are hidden.
    CalculatorResult* optimum = nullptr;
};
