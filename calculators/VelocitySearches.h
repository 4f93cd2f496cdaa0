#pragma once
// The two calculators that search by running the trajectory engine again and again:
//
//   BC from two velocities: muzzle velocity V1, zero range = the distance, target
//   range 0, standard air and no wind; the engine's speed at the distance, which grows
//   with the coefficient, is matched against V2 by trial coefficients.
//
//   Muzzle velocity from a measured drop: zeroed at the first range of a pair, the
//   path at the second is matched against the drop by trial muzzle velocities.
//
// Both borrow the store's target and zero ranges and give them back however the
// search ends (a result, no result, or an exception of the engine). The engine call
// is handed in, so that tests can count and shape the runs.

#include "Number.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// One engine call: it reads the inputs from the store and leaves its outputs there,
// as CalculateBallistics does.
using EngineCall = std::function<void()>;

// Keeps iTargetRange and iZeroRange in iSavedTargetRange and iSavedZeroRange while it
// lives, and puts them back when it goes.
class BorrowedRanges {
public:
    BorrowedRanges();
    ~BorrowedRanges();
    BorrowedRanges(const BorrowedRanges&) = delete;
    BorrowedRanges& operator=(const BorrowedRanges&) = delete;
};

struct BCSearch {
    std::int32_t distance;  // between the two velocities, display range unit
    std::int32_t velocity1; // ft/s, the nearer
    std::int32_t velocity2; // ft/s, the farther; above 0
    std::int32_t bulletWeight;
    std::optional<std::int32_t> dragFunction; // none: the store's drag code stays
};

// The coefficient (an F4 on the 0.001 grid) at which the speed at the distance first
// falls below V2, going down from the smallest of 0.01, 0.02 ... 1.49 whose speed
// exceeds it; nothing when none of those exceeds V2, or when the coefficient would
// reach 0 or the bullet no longer reaches the distance on the way down. The engine's
// speed at the distance must grow with the coefficient: the search narrows a bracket
// instead of running every step. On success vBallisticCoefficient holds the result;
// the store keeps the search's other engine inputs.
std::optional<Number> findBCFromVelocities(const BCSearch& search, const EngineCall& engine);

struct DropSearch {
    std::int32_t zeroRange; // display range unit
    std::int32_t targetRange;
    double drop;             // inches, negative below the line of sight
    QString coefficientText; // the load's coefficient as typed
};

// The muzzle velocity (ft/s) found by stepping up from 500 in 50s until the path at
// the target range is above the drop, then down in 1s until it falls below; nothing
// when no velocity up to 4450 gets above it or the step down reaches 500, and at once
// for a drop beyond the range of an F4. Every other engine input is the store's as
// the last calculation left it.
std::optional<std::int32_t> findMVFromDrop(const DropSearch& search, const EngineCall& engine);
