// Engine benchmarks: the main calculation and a report-sized run of calls.
#include "ShotHarness.h"

#include "Ballistics.h"
#include "ShotStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The machine is shared, so repeated runs report their fastest alongside the median.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

// The .308 load of the sanity case.
void placeLoad(int zeroRange, int targetRange) {
    shot::place({QStringLiteral("iZeroRange=%1").arg(zeroRange),
                 QStringLiteral("iTargetRange=%1").arg(targetRange)});
}

void BM_MainCalculation(benchmark::State& state) {
    placeLoad(100, 1000);
    for (auto _ : state) {
        ballistics::clearSearchMemo(); // every main calculation pays for one search
        ballistics::calculateWithElevation(1000);
        benchmark::DoNotOptimize(store().vBulletPath);
    }
}
BENCHMARK(BM_MainCalculation)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// The same with the fast paths off: the exact arithmetic every fast path must match.
void BM_MainCalculationExact(benchmark::State& state) {
    ballistics::useFastPaths(false);
    placeLoad(100, 1000);
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        ballistics::calculateWithElevation(1000);
        benchmark::DoNotOptimize(store().vBulletPath);
    }
    ballistics::useFastPaths(true);
}
BENCHMARK(BM_MainCalculationExact)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

void BM_Engine251Calls(benchmark::State& state) {
    placeLoad(300, 0);
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        for (int range = 0; range <= 2500; range += 10) {
            store().iTargetRange = range;
            store().vZeroAngle = I(0);
            CalculateBallistics();
        }
        benchmark::DoNotOptimize(store().vBulletPath);
    }
}
BENCHMARK(BM_Engine251Calls)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The zero search alone (no memo), at the report's 300-yard zero.
void BM_ZeroSearch300(benchmark::State& state) {
    placeLoad(300, 0);
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        store().vZeroAngle = I(0);
        CalculateBallistics();
        benchmark::DoNotOptimize(store().vZeroAngle);
    }
}
BENCHMARK(BM_ZeroSearch300)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

} // namespace
