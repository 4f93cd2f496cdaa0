#pragma once
// The trajectory graph's tables and its points, free of widgets:
//
//   graph type (Path, Velocity ... Wind) --> axis title, base value format, plotted output
//   range item ("50" ... "2500")          --> step and number of points
//   (step, points, type)                  --> the left axis' value format
//   store inputs --> one engine call per point --> (range, value) points
//
// A point the bullet cannot reach ends the points there; the run carries one message.

#include <QList>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

struct GraphTypeItem {
    const char* component;  // menu item, e.g. "mnuWind"
    const char* type;       // what sGraphType holds, e.g. "Wind"
    const char* axisTitle;  // e.g. "Deflection (Inches)"
    const char* baseFormat; // value format of the left axis, e.g. "#.0"
};

struct GraphRangeItem {
    const char* component; // menu item, e.g. "mnu1250"
    const char* text;      // what sGraphRange holds, e.g. "1250"
    std::int32_t step;
    std::int32_t points;
};

// The six types and the ten ranges in menu order.
std::span<const GraphTypeItem> graphTypes();
std::span<const GraphRangeItem> graphRanges();
// nullptr for a text none of them holds (an empty or damaged saved state).
const GraphTypeItem* findGraphType(const QString& type);
const GraphRangeItem* findGraphRange(const QString& rangeText);

// The left axis' value format for a range setting and type, or nothing where the
// table has no cell (the axis then keeps its format).
std::optional<QString> graphValueFormat(std::int32_t step, std::int32_t points,
                                        const QString& type);
// The axis' label format for a value format: "#" -> "%.0f", "#.0" -> "%.1f",
// "#.#0" -> "%.2f", "#.##0" -> "%.3f" (as many decimals as places after the point).
QString axisLabelFormat(const QString& valueFormat);

struct GraphRun {
    QList<QPointF> points;
    QString failure; // "" when every point was computed
};

// The points of one series from the engine inputs in the store: `points` points at 0,
// step, 2 step ... A type none of the six, or fewer than one point, plots nothing and
// makes no engine call. `calculate` is the engine (tests count its calls).
GraphRun plotGraphPoints(const QString& type, std::int32_t step, std::int32_t points,
                         void (*calculate)());
GraphRun plotGraphPoints(const QString& type, std::int32_t step, std::int32_t points);
