#pragma once
// The load optimiser's search, free of widgets so that tests and the benchmark reach
// it directly. It works on the engine inputs the store holds (those of the last main
// calculation) and the vital zone in vVitalZone:
//
//   rise search: ranges 0, 5 ... 495, one zero search at the store's zero range, then
//                that angle; the last range whose rise stays below half the zone is
//                the optimum zero range
//   sight-in:    one run at the target range, zeroed at the optimum zero range
//   point-blank: ranges from the optimum zero range on, one zero search, then that
//                angle; the first range whose path leaves half the zone (or 500)
//
// Three zero searches in all; every other run reuses the angle of its loop.

#include "Ballistics.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

struct OptimumSettings {
    QString sightIn; // the path at the target range, "0.00"
    std::int32_t maxOrdDistance = 0;
    std::int32_t initialTargetRange = 0;
    std::int32_t pointBlankRange = 0;
};

// One engine run over the store; tests put a counting or scripted run in its place.
using EngineRun = std::function<void()>;

// Nothing when no zero range of at least 5 keeps the rise below half the zone (the
// bullet already rises that far at the muzzle or within 5 units): then only the
// rise search has run. iTargetRange is 0 afterwards in either case.
std::optional<OptimumSettings> findOptimumSettings(std::int32_t initialTargetRange,
                                                   std::int32_t muzzleVelocity,
                                                   const EngineRun& run = CalculateBallistics);

// The window's two result lines, joined by "\r\n".
QString optimumOutputText(const OptimumSettings& settings, const QString& unitName);
// The report's two sentences (sOptimumSights, sOptimumPBR); the zone as its text.
QString optimumSightsSentence(const QString& vitalZoneText, const OptimumSettings& settings,
                              const QString& unitName);
QString optimumPBRSentence(const OptimumSettings& settings, const QString& unitName);
