// The library search over the library the build made (abdb.sqlite beside the
// program): the search with the most rows, every maker's bullets for the .308
// Winchester (the 0.308 diameter), sorted by coefficient, run as SEARCH/DISPLAY runs
// it: the statement, the result arrays and the list lines.
#include "Controls.h"
#include "DataFolder.h"
#include "SearchABDB.h"
#include "SilentUi.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QFile>
#include <QListWidget>

namespace {

void BM_LibrarySearch(benchmark::State& state) {
    SilentUi silent;
    UiService* const previous = setUi(&silent);
    if (!QFile::exists(dataFolder() + QStringLiteral("abdb.sqlite"))) {
        state.SkipWithError("no abdb.sqlite beside the program");
        setUi(previous);
        return;
    }
    TfrmSearchABDB window;
    control<QComboBox>(window, "cmbSearchType")->setCurrentIndex(1);
    auto* cartridges = control<QComboBox>(window, "cmbCartridgeCenterfire");
    cartridges->setCurrentIndex(cartridges->findText(QStringLiteral("308 Winchester")));
    control<QComboBox>(window, "cmbBulletMuzzOnly")->setCurrentIndex(1);
    const auto* list = control<QListWidget>(window, "listAmmoBullets");

    for (auto _ : state) {
        window.btnFindClick();
        benchmark::DoNotOptimize(list->count());
    }
    if (list->count() < 200)
        state.SkipWithError("the search found fewer rows than the library holds");
    state.counters["rows"] = list->count();
    setUi(previous);
}
BENCHMARK(BM_LibrarySearch)->Unit(benchmark::kMillisecond);

} // namespace
