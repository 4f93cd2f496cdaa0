#pragma once
// The inputs of the trajectory engine and the ranges it computes them in. The
// engine checks them all, in this order, before it computes anything: a value that
// no window passes (a damaged saved state, a calculator's extreme) is then named
// with its range instead of surfacing later as a failure of the flight.
//
// The ranges are wider than any window's own check: every value a window accepts
// passes, and inside the ranges the air terms always compute.

#include "Errors.h"

#include <limits>
#include <span>

struct ShotStore;

struct ShotInputRange {
    BallisticsError::Reason input;
    double low;
    double high;           // infinity: no upper limit
    bool aboveLow = false; // low itself is refused
};

inline constexpr double kNoUpperLimit = std::numeric_limits<double>::infinity();

// Every checked input, in the order of the checks.
std::span<const ShotInputRange> shotInputRanges();
// The range of an input; null for a reason that names no input.
const ShotInputRange* shotInputRange(BallisticsError::Reason reason);

// Raises BallisticsError for the first input outside its range (NaN included). A
// text that is not a number raises the platform's conversion message, as the
// engine itself would.
void checkShotInputs(const ShotStore& store);
