/*
 * Holds the trajectory graph's type and range tables and turns a range setting and type into the
 * left axis' value format. It builds one series by calling the engine once per range:
 * plotGraphPoints writes each range into the shared store, runs the engine, and reads the plotted
 * output back through pointValue. The axis functions read no store. rangeAxisScale and
 * valueAxisScale choose ends and an interval through niceInterval, and axisTicks turns a scale
 * into labelled ticks. All of them use the same small slack against binary rounding.
 */
#include "GraphSeries.h"

#include "RangeFailure.h"

#include "Ballistics.h"
#include "Errors.h"
#include "ShotStore.h"
#include "TextNumber.h"

#include <QLocale>

#include <cmath>

namespace {

// Kept in menu order. baseFormat is the left axis' format before graphValueFormat refines it for
// the range setting.
constexpr GraphTypeItem kTypes[] = {
    {"mnuPath", "Path", "Path (Inches)", "#.0"},
    {"mnuVelocity", "Velocity", "Velocity (FPS)", "#"},
    {"mnuEnergy", "Energy", "Energy (Ft-Lbs)", "#"},
    {"mnuDrop", "Drop", "Drop (Inches)", "#.0"},
    {"mnuTime", "Time", "Time (Seconds)", "#.#0"},
    {"mnuWind", "Wind", "Deflection (Inches)", "#.0"},
};

// A range's points fall at 0, step ... (points - 1) × step, so each text is the last range: "1250"
// is 50 × 25, and "50" is 10 × 5.
constexpr GraphRangeItem kRanges[] = {
    {"mnu50", "50", 10, 6},       {"mnu100", "100", 10, 11},    {"mnu250", "250", 25, 11},
    {"mnu500", "500", 50, 11},    {"mnu750", "750", 50, 16},    {"mnu1000", "1000", 100, 11},
    {"mnu1250", "1250", 50, 26},  {"mnu1500", "1500", 100, 16}, {"mnu2000", "2000", 100, 21},
    {"mnu2500", "2500", 100, 26},
};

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
        // Writing the muzzle value into the store leaves the store and the plotted point agreeing.
        if (muzzle)
            st.vVelocityAtRange = I(st.iMuzzleVelocity);
        return st.vVelocityAtRange.num().toDouble();
    }
    if (type == QLatin1String("Energy")) {
        if (muzzle) {
            // Widened to double before squaring, so the product is computed in floating point.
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
    // Every type but the five named above lands here. plotGraphPoints only calls this with a type
    // found in kTypes.
    return st.vWindDrift.num().toDouble();
}

} // namespace

std::span<const GraphTypeItem> graphTypes() {
    // The tables have static storage, so pointers into these spans stay valid for the whole run.
    return kTypes;
}

std::span<const GraphRangeItem> graphRanges() {
    return kRanges;
}

const GraphTypeItem* findGraphType(const QString& type) {
    // An exact, case-sensitive match on the type text; the first match is returned.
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
    // The range is found by its (step, points) pair, which is unique in kRanges. For example, (25,
    // 11) is "250", and there Path gives "#.0".
    for (const GraphRangeItem& r : kRanges)
        if (r.step == step && r.points == points)
            range = &r;
    if (!range || !findGraphType(type))
        return std::nullopt;

    // Step 10 belongs only to "50" and "100", and only "50" has 6 points.
    const bool shortRange = range->step == 10; // 50 and 100
    const bool is50 = shortRange && range->points == 6;
    // Whole numbers for these two types at every range.
    if (type == QLatin1String("Energy") || type == QLatin1String("Velocity"))
        return QStringLiteral("#");
    if (type == QLatin1String("Time"))
        return is50 ? QStringLiteral("#.##0") : QStringLiteral("#.#0");
    // Path, Drop, Wind
    if (shortRange)
        return QStringLiteral("#.#0");
    if (range->step == 25) // 250
        return QStringLiteral("#.0");
    // "500" and every longer range show Path, Drop and Wind to whole inches.
    return QStringLiteral("#");
}

namespace {

// axisTicks also stops at twice this count plus one ticks.
constexpr int kMostIntervals = 8;
// Far more powers of ten than any value of the engine spans.
constexpr int kPowersOfTen = 40;
// Ticks land on multiples of the interval despite binary fractions.
constexpr double kTickSlack = 1e-9;

// The finest nice interval from `resolution` up that `fits`; the coarsest one looked
// at when none does (a span beyond every power of ten looked at).
template <typename Fits> double niceInterval(double resolution, Fits fits) {
    static constexpr double kSteps[] = {1, 2, 2.5, 5};
    double interval = resolution;
    for (int power = 0; power < kPowersOfTen; ++power) {
        // The search starts at the format's last place and then tries 1, 2, 2.5 and 5 times each
        // power of ten above it.
        const double decade = resolution * std::pow(10.0, power);
        for (const double step : kSteps) {
            interval = decade * step;
            // 2.5 of a format's last place would need a digit the format does not show.
            const double places = interval / resolution;
            // This skips an interval that is no whole count of the resolution. With resolution 1,
            // 2.5 is skipped but 25 is tried.
            if (std::abs(places - std::round(places)) > kTickSlack * places)
                continue;
            if (fits(interval))
                return interval;
        }
    }
    // When nothing fits, this is 5 × resolution × 10^39.
    return interval;
}

// The value format's last place: 1 for "#", 0.01 for "#.#0".
double formatResolution(const QString& valueFormat) {
    const qsizetype point = valueFormat.indexOf(QLatin1Char('.'));
    // Places are the characters after the point: "#.#0" has 2, giving 0.01; "#" and "0" have none,
    // giving 1.
    const qsizetype places = point < 0 ? 0 : valueFormat.size() - point - 1;
    return std::pow(10.0, -double(places));
}

} // namespace

AxisScale rangeAxisScale(double first, double last) {
    const double span = last - first;
    // A zero, negative or NaN span gets a unit axis starting at first.
    if (!(span > 0))
        return {first, first + 1, 1};
    auto intervals = [span](double interval) { return span / interval; };
    auto divides = [&](double interval) {
        const double n = intervals(interval);
        return n <= kMostIntervals && std::abs(n - std::round(n)) < kTickSlack * n;
    };
    // For 0 to 1250: 100 gives 12.5 intervals, 200 gives 6.25, which is not whole, and 250 gives
    // 5, so 250 is chosen.
    double interval = niceInterval(1, divides);
    // When no nice interval divides the span, the ends need not fall on ticks. For 0 to 130, 20 is
    // taken, giving 6.5 intervals.
    if (!divides(interval))
        interval = niceInterval(1, [&](double i) { return intervals(i) <= kMostIntervals; });
    return {first, last, interval};
}

AxisScale valueAxisScale(double low, double high, const QString& valueFormat) {
    if (!std::isfinite(low) || !std::isfinite(high) || high < low)
        return {0, 1, 1};
    auto ends = [low, high](double interval) {
        // The slack keeps a value lying on a multiple, up to binary error, from pushing an end out
        // by one more interval.
        return std::pair{std::floor(low / interval + kTickSlack) * interval,
                         std::ceil(high / interval - kTickSlack) * interval};
    };
    // For -3.2 to 1.7 in "#.0": 0.1, 0.2 and 0.5 each give more than eight intervals, and 0.25 is
    // skipped. The interval 1, giving -4 to 2, is chosen.
    const double interval = niceInterval(formatResolution(valueFormat), [&](double i) {
        const auto [min, max] = ends(i);
        return (max - min) / i <= kMostIntervals + kTickSlack;
    });
    auto [min, max] = ends(interval);
    // Values all on one tick still get an axis to be drawn on.
    if (max - min < interval / 2) {
        // For example, all values at 0 in "#" give min = max = 0, which is widened to -1 to 1.
        min -= interval;
        max += interval;
    }
    return {min, max, interval};
}

QList<std::pair<double, QString>> axisTicks(const AxisScale& scale, const QString& valueFormat) {
    QList<std::pair<double, QString>> ticks;
    // A zero, negative or NaN interval, or max below min, gives no ticks.
    if (!(scale.interval > 0) || !(scale.max >= scale.min))
        return ticks;
    // Indices of the first and last multiples of the interval inside the axis.
    const double first = std::ceil(scale.min / scale.interval - kTickSlack);
    const double last = std::floor(scale.max / scale.interval + kTickSlack);
    // Far beyond what the engine gives: no ticks rather than a count out of range.
    constexpr double kMostTickIndex = 1e15;
    if (!(std::abs(first) < kMostTickIndex && std::abs(last) < kMostTickIndex))
        return ticks;
    for (auto k = static_cast<long long>(first);
         k <= static_cast<long long>(last) && ticks.size() <= 2 * kMostIntervals; ++k) {
        // Each value is an index times the interval rather than a running sum, so rounding error
        // does not build up.
        const double value = double(k) * scale.interval;
        // Labels follow the value format and the current locale.
        ticks.append({value, textnum::format(D(value), valueFormat, QLocale())});
    }
    return ticks;
}

GraphRun plotGraphPoints(const QString& type, std::int32_t step, std::int32_t points,
                         void (*calculate)()) {
    GraphRun run;
    // The run then has no points and an empty failure.
    if (!findGraphType(type) || points < 1)
        return run;
    ShotStore& st = store();
    run.points.reserve(points);
    for (std::int32_t k = 0; k < points; ++k) {
        const std::int32_t range = k * step;
        st.iTargetRange = range;
        // Reset before every engine call, so no point starts from the angle the previous one left.
        st.vZeroAngle = I(0);
        try {
            calculate();
        } catch (const QuarnError& e) {
            // Nothing drawn yet: the engine's own words say why.
            run.failure =
                k == 0 ? e.message()
                       : unreachableRangeMessage(e, range, range - step, QStringLiteral("graph"));
            // The points computed so far stay in the run.
            return run;
        }
        run.points.append(QPointF(range, pointValue(type, range)));
    }
    // After a full run this is one step beyond the last plotted range: 60 for "50".
    st.iTargetRange = points * step;
    return run;
}

GraphRun plotGraphPoints(const QString& type, std::int32_t step, std::int32_t points) {
    return plotGraphPoints(type, step, points, &CalculateBallistics);
}
