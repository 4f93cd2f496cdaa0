#pragma once
// The true muzzle velocity from a chronograph reading. The chronograph times the
// bullet between its two screens, some feet in front of the muzzle, where drag has
// already slowed it; the correction adds back what was lost on the way there:
//
//   Vm = V x (1 + p x (a / BC) x (V / k)^(n - 1) x Dm)
//
// with a and n from the velocity band of V, p and k from the altitude (the density
// of the air there) and Dm the distance from the muzzle to the middle of the screens
// in feet. p is an F4, so each product from it on is rounded to four places.

#include "Number.h"

#include <cstdint>

enum class ChronoUnit { Feet, Yards, Metres };

struct ChronoReading {
    std::int32_t velocity; // instrumental velocity, ft/s
    double spacing;        // between the two screens
    double distance;       // from the muzzle to the chronograph
    double coefficient;    // ballistic coefficient
    ChronoUnit unit;       // of the spacing and the distance
};

struct VelocityBand {
    std::int32_t lowest; // ft/s; a boundary velocity belongs to the lower band
    std::int32_t highest;
    double a;
    Number n; // the Integer 1 in the first band, else a Double
};

// The first band whose bounds contain v. Velocities above the top of the last band
// (4400 ft/s) still pass the window's check and take the last band.
const VelocityBand& velocityBand(std::int32_t v);

// Dm, from the muzzle to the middle of the screens, in feet: a Double for feet, an
// F4 for yards and metres (converted by the F4 factors 0.9144 and 3.281).
Number distanceToScreenMiddle(double distance, double spacing, ChronoUnit unit);

// Vm, an F4 not yet rounded to a whole number. `altitude` is the store's vAltitude
// (feet).
Number trueMuzzleVelocity(const ChronoReading& reading, Number altitude);
