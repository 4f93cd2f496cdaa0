#pragma once
// The load comparison without its window: the compared quantities, the grid's rows,
// one compared load through the engine, and the place of a load's marker.
//
//   slot texts --> LoadInputs + drag code --computeComparedLoad()--> the seven grid texts
//                  (the store's six outputs replaced by them, the store's inputs as before)
//   path and drift texts --placeComparedMarker()--> the marker's top-left, on or off target
//
// The marker uses the main window's target geometry: 400 pixels for the target size,
// reference place (256, 232), the on-target limit as the main window last set it.

#include "ShotInputs.h"

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

struct ComparedQuantity {
    const char* menuItem;  // its item in "Show", e.g. "mnuBulletDrift"
    const char* value;     // what sCompareValue holds, e.g. "Drift"
    const char* graphType; // the saved graph type of all three modes, e.g. "Wind"
    const char* caption;   // the window's caption after a comparison
    int gridColumn;        // the grid column that holds its value
};

// The six quantities in the order of the "Show" menu.
std::span<const ComparedQuantity> comparedQuantities();
// nullptr for a text none of them holds.
const ComparedQuantity* findComparedQuantity(const QString& value);

inline constexpr int kCompareColumns = 7;
using ComparedRow = std::array<QString, kCompareColumns>;

// Row 0 of the grid: "Range(Yards)", "Velocity(Fps)" ... "TOF(sec)".
ComparedRow comparedTitles(const QString& rangeUnitName);
// A row of a load that was not computed.
ComparedRow emptyComparedRow();

struct ComparedShot {
    ComparedRow row;           // target range, velocity, energy, drop, path, drift, time
    std::int32_t dragCode = 0; // the drag table the load flew with
};

// One engine call for `load` at `targetRange` under `conditions`, with `dragCode`
// (the store's drag table when there is none). The six outputs are left in the store
// as the grid's texts; every engine input goes back to what it was. Raises the
// engine's BallisticsError for a load it cannot fly; the store is then as before.
ComparedShot computeComparedLoad(const ShotConditions& conditions, const LoadInputs& load,
                                 std::int32_t targetRange, std::optional<int> dragCode);

struct ComparedMarker {
    QPointF topLeft; // design coordinates of the window
    bool onTarget = true;
};

// Where a load's marker goes: down or up by its path, sideways by its drift only while
// the drift is the compared quantity (`withDrift`); off the target when either lies
// beyond `limit` (compared as F4 values).
ComparedMarker placeComparedMarker(int targetSize, Number limit, Number path, Number drift,
                                   bool withDrift, int windDirection);
