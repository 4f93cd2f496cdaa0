#pragma once
// The trajectory graph's tables and its points, free of widgets:
//
//   graph type (Path, Velocity ... Wind) --> axis title, base value format, plotted output
//   range item ("50" ... "2500")          --> step and number of points
//   (step, points, type)                  --> the left axis' value format
//   store inputs --> one engine call per point --> (range, value) points
//   points --> axis scales (ends, tick interval) --> tick labels in the value format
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

// An axis from min to max with a tick at every multiple of the interval between them.
struct AxisScale {
    double min = 0;
    double max = 0;
    double interval = 0;
};

// The range axis runs from the first range to the last, its ticks a nice interval
// apart (1, 2, 2.5 or 5 times a power of ten, at most eight of them), one that
// divides the span where there is one.
AxisScale rangeAxisScale(double first, double last);
// A value axis holds the values from low to high with both ends on ticks, so each end
// has less than one interval to spare; the interval is nice, at most eight of them
// span the axis, and it is a whole number of the value format's last place, so that
// no two ticks read alike.
AxisScale valueAxisScale(double low, double high, const QString& valueFormat);
// The ticks of a scale from its low end, each with its label in the value format.
QList<std::pair<double, QString>> axisTicks(const AxisScale& scale, const QString& valueFormat);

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
