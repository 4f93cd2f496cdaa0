#include "GraphSeries.h"

#include "RangeFailure.h"

#include "Ballistics.h"
#include "Errors.h"
#include "ShotStore.h"

namespace {

constexpr GraphTypeItem kTypes[] = {
    {"mnuPath", "Path", "Path (Inches)", "#.0"},
    {"mnuVelocity", "Velocity", "Velocity (FPS)", "#"},
    {"mnuEnergy", "Energy", "Energy (Ft-Lbs)", "#"},
    {"mnuDrop", "Drop", "Drop (Inches)", "#.0"},
    {"mnuTime", "Time", "Time (Seconds)", "#.#0"},
    {"mnuWind", "Wind", "Deflection (Inches)", "#.0"},
};

constexpr GraphRangeItem kRanges[] = {
    {"mnu50", "50", 10, 6},       {"mnu100", "100", 10, 11},    {"mnu250", "250", 25, 11},
    {"mnu500", "500", 50, 11},    {"mnu750", "750", 50, 16},    {"mnu1000", "1000", 100, 11},
    {"mnu1250", "1250", 50, 26},  {"mnu1500", "1500", 100, 16}, {"mnu2000", "2000", 100, 21},
    {"mnu2500", "2500", 100, 26},
};

constexpr std::int32_t kEnergyDivisor = 450400;

// The plotted output for a type; at the muzzle drop, drift, velocity and energy are
// the muzzle's own values, left in the store in place of the engine's.
double pointValue(const QString& type, std::int32_t range) {
    ShotStore& st = store();
    const bool muzzle = range == 0;
    if (type == QLatin1String("Path"))
        return st.vBulletPath.num().toDouble();
    if (type == QLatin1String("Time"))
        return st.vTimeOfFlight.num().toDouble();
    if (type == QLatin1String("Velocity")) {
        if (muzzle)
            st.vVelocityAtRange = I(st.iMuzzleVelocity);
        return st.vVelocityAtRange.num().toDouble();
    }
    if (type == QLatin1String("Energy")) {
        if (muzzle) {
            const double v = st.iMuzzleVelocity;
            st.vEnergyAtRange = D(v * v * st.iBulletWeight / kEnergyDivisor);
        }
        return st.vEnergyAtRange.num().toDouble();
    }
    if (type == QLatin1String("Drop")) {
        if (muzzle)
            st.vDropAtRange = I(0);
        return st.vDropAtRange.num().toDouble();
    }
    // Wind
    if (muzzle)
        st.vWindDrift = I(0);
    return st.vWindDrift.num().toDouble();
}

} // namespace

std::span<const GraphTypeItem> graphTypes() {
    return kTypes;
}

std::span<const GraphRangeItem> graphRanges() {
    return kRanges;
}

const GraphTypeItem* findGraphType(const QString& type) {
    for (const GraphTypeItem& t : kTypes)
        if (type == QLatin1String(t.type))
            return &t;
    return nullptr;
}

const GraphRangeItem* findGraphRange(const QString& rangeText) {
    for (const GraphRangeItem& r : kRanges)
        if (rangeText == QLatin1String(r.text))
            return &r;
    return nullptr;
}

std::optional<QString> graphValueFormat(std::int32_t step, std::int32_t points,
                                        const QString& type) {
    const GraphRangeItem* range = nullptr;
    for (const GraphRangeItem& r : kRanges)
        if (r.step == step && r.points == points)
            range = &r;
    if (!range || !findGraphType(type))
        return std::nullopt;

    const bool shortRange = range->step == 10; // 50 and 100
    const bool is50 = shortRange && range->points == 6;
    if (type == QLatin1String("Energy") || type == QLatin1String("Velocity"))
        return QStringLiteral("#");
    if (type == QLatin1String("Time"))
        return is50 ? QStringLiteral("#.##0") : QStringLiteral("#.#0");
    // Path, Drop, Wind
    if (shortRange)
        return QStringLiteral("#.#0");
    if (range->step == 25) // 250
        return QStringLiteral("#.0");
    return QStringLiteral("#");
}

QString axisLabelFormat(const QString& valueFormat) {
    const qsizetype point = valueFormat.indexOf(QLatin1Char('.'));
    const qsizetype places = point < 0 ? 0 : valueFormat.size() - point - 1;
    return QStringLiteral("%.%1f").arg(places);
}

GraphRun plotGraphPoints(const QString& type, std::int32_t step, std::int32_t points,
                         void (*calculate)()) {
    GraphRun run;
    if (!findGraphType(type) || points < 1)
        return run;
    ShotStore& st = store();
    run.points.reserve(points);
    for (std::int32_t k = 0; k < points; ++k) {
        const std::int32_t range = k * step;
        st.iTargetRange = range;
        st.vZeroAngle = I(0);
        try {
            calculate();
        } catch (const QuarnError& e) {
            // Nothing drawn yet: the engine's own words say why.
            run.failure =
                k == 0 ? e.message()
                       : unreachableRangeMessage(e, range, range - step, QStringLiteral("graph"));
            return run;
        }
        run.points.append(QPointF(range, pointValue(type, range)));
    }
    st.iTargetRange = points * step;
    return run;
}

GraphRun plotGraphPoints(const QString& type, std::int32_t step, std::int32_t points) {
    return plotGraphPoints(type, step, points, &CalculateBallistics);
}
