#include "names/namedata.h"
#include "names/nameindex.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace talvani {

using namespace std::chrono;

namespace {

const DataFolders Shipped{{}, TALVANI_DATA_DIR};
constexpr year_month_day From = 2027y / January / 1;

// What talvani-when does before its first lookup: the shipped files read,
// the twelve months laid out and every form and sound key indexed.
void BuildNameIndex(benchmark::State& state) {
    size_t forms = 0;
    size_t keys = 0;
    for (auto _ : state) {
        const NameData data = ReadNameData(Shipped, From);
        const NameIndex index(data.Lines, data.Names, data.UserNames);
        forms = index.FormCount();
        keys = index.KeyCount();
    }
    state.counters["forms"] = static_cast<double>(forms);
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BuildNameIndex)->Unit(benchmark::kMillisecond);

const NameIndex& ShippedIndex() {
    static const NameData data = ReadNameData(Shipped, From);
    static const NameIndex index(data.Lines, data.Names, data.UserNames);
    return index;
}

// One lookup of a form and its days: a Greek form found as written, a
// Latin spelling found by its sound, a name found nowhere.
void LookUpName(benchmark::State& state, const std::string& form) {
    const NameIndex& index = ShippedIndex();
    size_t days = 0;
    for (auto _ : state) {
        const std::vector<NameDay> found = index.NameDaysOf(form);
        benchmark::DoNotOptimize(found.data());
        days = found.size();
    }
    state.counters["days"] = static_cast<double>(days);
}
BENCHMARK_CAPTURE(LookUpName, greek, std::string("Κατερίνα"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpName, latin_by_sound, std::string("Yiorgos"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpName, unknown, std::string("Kevin"))->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace talvani
