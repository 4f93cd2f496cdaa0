#pragma once
// The ballistic report's rows, free of widgets so that tests and benchmarks reach
// every cell:
//
//   range item (step, maximum) --> rows 0, step, 2 step ... maximum
//   store inputs --> zero call (vMOAAtZero) --> muzzle row --> one engine call per
//   further row --> cell texts (masks, drift and zero-adjust units), each also left
//   in its store variable, as the store keeps the texts of the last row
//
// A row the bullet cannot reach ends the rows there: the rows before it stay and the
// run carries one message.

#include "Number.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// One item of the "Range Increment" menu.
struct ReportRangeItem {
    const char* component;  // the menu item's name, e.g. "mnu2000R10"
    std::int32_t step;      // between rows, in the display unit
    std::int32_t maximum;   // range of the last row
    const char* storedName; // what sReportRangeMenu keeps, e.g. "mnu200010"

    std::int32_t rowCount() const { return maximum / step + 1; }
};

// The 38 items in menu order: steps 5, 10, 25, 50 and 100, maxima rising.
std::span<const ReportRangeItem> reportRangeItems();
// The item whose stored name is `storedName`, or nullptr.
const ReportRangeItem* findReportRangeItem(const QString& storedName);
// "100 Yards increment out to 1000 Yards"
QString incrementLabel(const ReportRangeItem& item, const QString& unitName);

// The drift units ("inches", "clicks", "MOA", "MILS") and zero-adjust units ("clicks",
// "MOA", "MILS") with the unit line each shows under its column name.
struct ReportUnit {
    const char* unit;
    const char* unitLine; // e.g. "(Clicks)"
};
std::span<const ReportUnit> reportDriftUnits();
std::span<const ReportUnit> reportZeroAdjustUnits();
// The unit line of a known unit, nothing for any other text.
std::optional<QString> driftUnitLine(const QString& unit);
std::optional<QString> zeroAdjustUnitLine(const QString& unit);

enum ReportColumn {
    RangeColumn,
    VelocityColumn,
    EnergyColumn,
    PathColumn,
    DropColumn,
    DriftColumn,
    TimeColumn,
    ZeroAdjColumn,
    kReportColumnCount
};
using ReportRow = std::array<QString, kReportColumnCount>;

// The click value the cells divide by: nothing when no scope text has been seen (or the
// value is not a positive number), so that clicks show an empty cell, never "inf".
std::optional<Number> usableClickValue();

// Drift d (inches) at range r in the drift unit: inches and any unknown unit "0.00",
// MOA and MILS "0.00", clicks "0" (empty without a click value).
QString driftCell(const QString& unit, Number driftInches, std::int32_t range,
                  std::optional<Number> clickValue);
// The elevation from the zero (MOA) in the zero-adjust unit: clicks "0" (empty without
// a click value), MILS "0.00", MOA and any other text "0.00".
QString zeroAdjustCell(const QString& unit, Number elevationMOA, std::optional<Number> clickValue);

struct ReportSettings {
    std::int32_t step = 0;
    std::int32_t rowCount = 0;
    QString driftUnit;
    QString zeroAdjustUnit;
    std::optional<Number> clickValue;
};

struct ReportRun {
    std::vector<ReportRow> rows;
    QString failure; // "" when every row was computed
};

// The rows from the engine inputs in the store. `calculate` is the engine (tests count
// its calls). Makes the zero call and then one call per row after the muzzle.
ReportRun runReport(const ReportSettings& settings, void (*calculate)());
ReportRun runReport(const ReportSettings& settings);
