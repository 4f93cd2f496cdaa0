#pragma once
// The trajectory engine. CalculateBallistics computes one shot at one range from
// the inputs in the shot variable store and leaves every output and working
// quantity there:
//
//   inputs (store) -> air correction of the ballistic coefficient -> zero search
//   (only when vZeroAngle is 0) -> main integration to zero + target range ->
//   velocity, energy, time, drop, path, drift, lead, MOA -> store
//
// The whole call computes the shot on local copies first and then writes it into
// the store in one step, so a call that raises leaves the store exactly as it was.
// It first checks every input against its range (ShotChecks.h) and raises
// BallisticsError naming the first one outside; it raises it too for a shot it
// cannot finish (the zero or the target is out of reach). Every loop is bounded by
// a count of what it does.

#include <cstdint>

// Miles per hour in feet per second, for the wind and a moving target alike.
inline constexpr double kMphToFps = 1.466;

// Energy in ft-lb is grains * (ft/s)^2 / 450400: 2 * 7000 grains a pound * g, rounded
// as loading tables print it. Every energy the program shows comes from it; the
// exact 450436 (g = 32.174 ft/s^2) would change them all.
inline constexpr std::int32_t kEnergyDivisor = 450400;

void CalculateBallistics();

namespace ballistics {

// Limits that end a flight that would otherwise never reach its range.
inline constexpr double kMaxFlightSeconds = 60.0;
inline constexpr long kMaxMainSteps = 2'000'000;
inline constexpr long kMaxSearchSteps = 10'000'000;
// A search that converges takes a few tens of passes (17 halvings of the step).
inline constexpr long kMaxSearchPasses = 1000;

// Forgets the remembered zero search (tests and benchmarks that time the search).
void clearSearchMemo();

// The integration loops run on raw counts, each rounding decided from an estimate,
// once the kinds of their quantities have settled. Tests switch that off, or have
// every n-th raw step taken the exact way, to check that all ways leave the same
// store.
void useFastPaths(bool on, int exactEveryNth = 0);

} // namespace ballistics

namespace ballistics {

// The protocol of callers that show elevation corrections: a call at the zero
// range, vMOAAtZero from it, then a call at the target range (vZeroAngle := 0
// before each call).
void calculateWithElevation(std::int32_t targetRange);

} // namespace ballistics
