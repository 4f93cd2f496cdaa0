// Engine benchmarks: the main calculation and a report-sized run of calls.
#include "ShotHarness.h"

#include "Ballistics.h"
#include "ShotStore.h"

#include <benchmark/benchmark.h>

namespace {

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
BENCHMARK(BM_MainCalculation)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_Engine251Calls)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ZeroSearch300)->Unit(benchmark::kMicrosecond);

} // namespace
