/*
 * Turns a group's offset at a distance into scope clicks, with the click value's base distance
 * chosen by the range unit.
 */
#include "ScopeClicks.h"

double clickBaseDistance(const QString& rangeUnitName) {
    return rangeUnitName == QLatin1String("Yards") ? 100.0 : 91.7;
}

std::int32_t clicksToZero(double baseDistance, std::int32_t distance, Number offset,
                          Number clickValue) {
    const Number offsetToFourPlaces = Number::f4(offset.toDouble());
    const Number clicksAt100 = D(offsetToFourPlaces.toDouble()) / D(clickValue.toDouble());
    return ((D(baseDistance) / I(distance)) * clicksAt100).toInt();
}
