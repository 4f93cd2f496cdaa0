/*
 * Corrects a chronograph reading back to the muzzle. It picks the drag band of the reading,
 * derives the air terms from the altitude, puts the screen distance into feet and scales the
 * reading by the header's formula.
 */
#include "TrueVelocity.h"

#include <cmath>
#include <iterator>

namespace {

const VelocityBand kBands[] = {
    {300, 700, 4.21905e-05, I(1)},         {700, 900, 1.26202e-07, D(1.8842)},
    {900, 1200, 2.96513e-13, D(3.7908)},   {1200, 1400, 1.49383e-07, D(1.9393)},
    {1400, 1700, 0.000106319, D(1.0323)},  {1700, 2500, 0.00256604, D(0.60457)},
    {2500, 3200, 0.00175751, D(0.65188)},  {3200, 3800, 0.000354035, D(0.85066)},
    {3800, 4400, 0.000169746, D(0.93997)},
};

constexpr Number kStandardPressure = Number::f4Literal(29.92); // inHg
constexpr Number kMetresPerYard = Number::f4Literal(0.9144);
constexpr Number kFeetPerMetre = Number::f4Literal(3.281);

} // namespace

// The first band whose top is at least v wins. So 700 takes the 300 to 700 band, 701 takes the
// next one, and anything below 300 also takes the first.
const VelocityBand& velocityBand(std::int32_t v) {
    for (const VelocityBand& band : kBands)
        if (v <= band.highest)
            return band;
    return kBands[std::size(kBands) - 1];
}

Number distanceToScreenMiddle(double distance, double spacing, ChronoUnit unit) {
    Number d = D(distance);
    Number s = D(spacing);
    switch (unit) {
    case ChronoUnit::Yards:
        d = (d * kMetresPerYard) * kFeetPerMetre;
        s = (s * kMetresPerYard) * kFeetPerMetre;
        break;
    case ChronoUnit::Metres:
        d = d * kFeetPerMetre;
        s = s * kFeetPerMetre;
        break;
    case ChronoUnit::Feet:
        break;
    }
    // Example in feet: distance 10 and spacing 4 give 10 + 4 / 2 = 12 feet to the middle of the
    // screens.
    return d + (s / I(2));
}

Number trueMuzzleVelocity(const ChronoReading& reading, Number altitude) {
    const VelocityBand& band = velocityBand(reading.velocity);
    const Number v = I(reading.velocity);

    const Number k =
        (I(1) - (D(1.126666e-05) * altitude)) - (D(6.753074e-11) * (altitude * altitude));
    const Number e = D(std::exp(-3.02149e-05 * altitude.toDouble()));
    const Number p = (kStandardPressure * e) / kStandardPressure;

    const Number r = D(band.a) / D(reading.coefficient);
    // Computed in double. In the first band n is 1, so the exponent is 0 and w is 1.
    const Number w = D(std::pow((v / k).toDouble(), (band.n - I(1)).toDouble()));
    const Number dm = distanceToScreenMiddle(reading.distance, reading.spacing, reading.unit);
    return v * (I(1) + (((p * r) * w) * dm));
}
