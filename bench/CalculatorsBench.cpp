// Calculator benchmarks: the load optimiser's search for the .308 load of the sanity
// case with a 100-yard zero and a 6-inch zone, as the main calculation leaves the store.
// Each run forgets the remembered zero search first and starts from the same zero.
#include "ShotHarness.h"

#include "Ballistics.h"
#include "OptimumSearch.h"
#include "ShotStore.h"

#include <benchmark/benchmark.h>

namespace {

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
