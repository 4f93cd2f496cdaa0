// Benchmarks of the calculators' engine searches, on the store as a calculation of
// the .308 load (G1 0.462, 168 gr, sight height 1.5 in) leaves it. Each run forgets the
// remembered zero search first.
#include "ShotHarness.h"

#include "Ballistics.h"
#include "OptimumSearch.h"
#include "ShotStore.h"
#include "VelocitySearches.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// BC from two velocities 1500 yards apart: 3000 ft/s at the first point and, at the
// second, the speed a G1 coefficient of 0.5 gives there.
void BM_BCFromVelocities1500(benchmark::State& state) {
    shot::place({QStringLiteral("iZeroRange=100"), QStringLiteral("iTargetRange=1000")});
    BCSearch search{1500, 3000, 0, 168, 1};
    {
        ShotStore& st = store();
        st.iZeroRange = 1500;
        st.iTargetRange = 0;
        st.iMuzzleVelocity = 3000;
        st.vBallisticCoefficient = Number::f4Literal(0.5);
        st.vHumidity = I(0);
        st.vZeroAngle = I(0);
        CalculateBallistics();
        search.velocity2 =
            static_cast<std::int32_t>(std::floor(st.vVelocityAtRange.num().toDouble()));
        st.iZeroRange = 100;
        st.iTargetRange = 1000;
    }
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        benchmark::DoNotOptimize(findBCFromVelocities(search, CalculateBallistics));
    }
}
BENCHMARK(BM_BCFromVelocities1500)->Unit(benchmark::kMillisecond);

// Muzzle velocity from the drop at 200 yards of a 100-yard zero: the path that 2650 ft/s
// gives there, about 50 runs up and 50 down.
void BM_MVFromDrop(benchmark::State& state) {
    shot::place({QStringLiteral("iZeroRange=100"), QStringLiteral("iTargetRange=200")});
    ShotStore& st = store();
    st.vZeroAngle = Number::fromCount(0);
    CalculateBallistics();
    const DropSearch search{100, 200, st.vBulletPath.num().toDouble(), QStringLiteral("0.462")};
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        benchmark::DoNotOptimize(findMVFromDrop(search, CalculateBallistics));
    }
}
BENCHMARK(BM_MVFromDrop)->Unit(benchmark::kMillisecond);

// The optimiser for a 100-yard zero and a 6-inch zone, from the same zero each run.
void BM_Optimiser(benchmark::State& state) {
    shot::place({QStringLiteral("iZeroRange=100"), QStringLiteral("iTargetRange=100")});
    ballistics::calculateWithElevation(100);
    ShotStore& st = store();
    st.vVitalZone = I(6);
    const std::int32_t muzzleVelocity = st.iMuzzleVelocity;
    std::optional<OptimumSettings> found;
    for (auto _ : state) {
        ballistics::clearSearchMemo();
        st.iZeroRange = 100;
        found = findOptimumSettings(100, muzzleVelocity);
        benchmark::DoNotOptimize(found);
    }
    if (!found)
        state.SkipWithError("the search found no optimum");
    else
        state.SetLabel(std::to_string(found->maxOrdDistance) + " zero, " +
                       std::to_string(found->pointBlankRange) + " point blank");
}
BENCHMARK(BM_Optimiser)->Unit(benchmark::kMillisecond);

} // namespace
