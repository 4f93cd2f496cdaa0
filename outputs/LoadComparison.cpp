/*
 * Holds the six compared quantities in "Show" menu order, and builds on them the lookup by stored
 * value, the grid's title and placeholder rows, one engine run per compared load and the place of
 * a load's marker on the target. computeComparedLoad applies the conditions, then the load, then
 * its own target range, drag code and zero angle. It calls the engine once and turns the six
 * outputs into grid text inside the store.
 */
#include "LoadComparison.h"

#include "TargetGeometry.h"

#include "Ballistics.h"
#include "ShotStore.h"
#include "TextNumber.h"

namespace {

// Each gridColumn indexes the row comparedTitles builds: velocity 1, energy 2, drop 3, path 4,
// drift 5, time 6; column 0 is the range.
constexpr ComparedQuantity kQuantities[] = {
    {"mnuBulletPath", "Path", "Path", "-- Comparing BULLET PATH --", 4},
    {"mnuDrop", "Drop", "Drop", "-- Comparing BULLET DROP --", 3},
    {"mnuVelocity", "Velocity", "Velocity", "-- Comparing VELOCITY --", 1},
    {"mnuEnergy", "Energy", "Energy", "-- Comparing ENERGY --", 2},
    {"mnuTimeofFlight", "Time", "Time", "-- Comparing TIME OF FLIGHT --", 6},
    {"mnuBulletDrift", "Drift", "Wind", "-- Comparing BULLET DRIFT --", 5},
};

// Replaces an output of the store by its grid text and returns the text.
QString toGridText(Tagged& output, textnum::Pattern pattern) {
    // The store's number is gone after this; any later reader of that output sees the formatted
    // text.
    output = Tagged::text(textnum::format(output.num(), pattern));
    return output.str();
}

} // namespace

std::span<const ComparedQuantity> comparedQuantities() {
    return kQuantities;
}

const ComparedQuantity* findComparedQuantity(const QString& value) {
    for (const ComparedQuantity& q : kQuantities)
        if (value == QLatin1String(q.value))
            return &q;
    return nullptr;
}

ComparedRow comparedTitles(const QString& rangeUnitName) {
    return {QStringLiteral("Range(") + rangeUnitName + QLatin1Char(')'),
            QStringLiteral("Velocity(Fps)"),
            QStringLiteral("Energy(Ft-Lbs)"),
            QStringLiteral("Drop(Inches)"),
            QStringLiteral("Path(Inches)"),
            QStringLiteral("Deflection(Inches)"),
            QStringLiteral("TOF(sec)")};
}

ComparedRow emptyComparedRow() {
    ComparedRow row;
    row.fill(QStringLiteral("--"));
    return row;
}

ComparedShot computeComparedLoad(const ShotConditions& conditions, const LoadInputs& load,
                                 std::int32_t targetRange, std::optional<int> dragCode) {
    ShotStore& st = store();
    // Declared before the first write to the store, so it spans every step below, the engine call
    // included.
    const BorrowedEngineInputs borrowed;
    conditions.apply();
    load.apply();
    st.iTargetRange = targetRange;
    // Without a code the load flies with whatever drag table the store already holds.
    if (dragCode)
        st.iDragFunction = *dragCode;
    st.vZeroAngle = I(0);
    CalculateBallistics();

    using P = textnum::Pattern;
    ComparedShot shot;
    // Read after the call, so it names the table actually flown, whether given or inherited from
    // the store.
    shot.dragCode = st.iDragFunction;
    shot.row = {textnum::toText(I(targetRange)),         toGridText(st.vVelocityAtRange, P::Whole),
                toGridText(st.vEnergyAtRange, P::Whole), toGridText(st.vDropAtRange, P::Fixed2),
                toGridText(st.vBulletPath, P::Fixed2),   toGridText(st.vWindDrift, P::Fixed2),
                toGridText(st.vTimeOfFlight, P::Fixed3)};
    return shot;
}

ComparedMarker placeComparedMarker(int targetSize, Number limit, Number path, Number drift,
                                   bool withDrift, int windDirection) {
    using namespace targetgeometry;
    ComparedMarker marker;
    marker.topLeft = QPointF(kMarkerHome.x(), markerTop(pixelOffset(targetSize, path.toDouble())));
    if (withDrift) {
        marker.topLeft.setX(
            markerLeft(driftSide(windDirection), pixelOffset(targetSize, drift.toDouble())));
        // Each check can only clear onTarget, so one value past the limit, path or drift, puts the
        // marker off the target.
        if (isOffTarget(drift, limit))
            marker.onTarget = false;
    }
    if (isOffTarget(path, limit))
        marker.onTarget = false;
    return marker;
}
