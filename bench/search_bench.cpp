#include "formats/commonness.h"
#include "formats/joining.h"
#include "names/namedata.h"
#include "names/nameindex.h"
#include "search/namesearch.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace talvani {

using namespace std::chrono;

namespace {

const DataFolders Shipped{{}, TALVANI_DATA_DIR};
constexpr year_month_day From = 2027y / January / 1;
constexpr int ContactCount = 5000;

const NameIndex& ShippedIndex() {
    static const NameData data = ReadNameData(Shipped, From);
    static const NameIndex index(data.Lines, data.Names, data.UserNames);
    return index;
}

// A large address book: given names in turn from a few common ones, each
// with a surname of its own.
std::vector<Contact> ManyContacts() {
    const std::vector<std::pair<std::string, std::string>> given = {
        {"Γιώργος", "Γεώργιος"}, {"Μαρία", "Μαρία"}, {"Κώστας", "Κωνσταντίνος"}, {"Ελένη", "Ελένη"}, {"Kevin", ""}};
    std::vector<Contact> contacts;
    contacts.reserve(ContactCount);
    for (int i = 0; i < ContactCount; ++i) {
        const auto& [name, calendarName] = given[static_cast<size_t>(i) % given.size()];
        contacts.push_back({name + " Παπαδόπουλος" + std::to_string(i), name,
                            calendarName.empty() ? std::vector<std::string>{} : std::vector<std::string>{calendarName}});
    }
    return contacts;
}

// The search at each key, as the desktop makes it: the results and their
// descriptions.
void TimeFind(benchmark::State& state, const NameSearch& search, const std::string& text) {
    size_t results = 0;
    for (auto _ : state) {
        const std::vector<SearchResult> found = search.Find({text});
        benchmark::DoNotOptimize(found.data());
        results = found.size();
    }
    state.counters["results"] = static_cast<double>(results);
}

// One search over the shipped index and 5,000 contacts.
void TypedSearch(benchmark::State& state, const std::string& text) {
    TimeFind(state, NameSearch(ShippedIndex(), ManyContacts()), text);
}
BENCHMARK_CAPTURE(TypedSearch, greek, std::string("Κατερίνα"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypedSearch, greeklish_beginning, std::string("kater"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypedSearch, common_name, std::string("Giorgos"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypedSearch, surname, std::string("Παπαδ"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypedSearch, no_name_day, std::string("Kevin"))->Unit(benchmark::kMicrosecond);

// The days the day words stand for, from the shipped files; that of
// Κωνσταντίνος and Ελένη, two fifths of the book, as today.
DayWordDays ShippedDays() {
    const NameFiles files = ReadNameFiles(Shipped);
    const Commonness commonness = ReadCommonness(std::string(TALVANI_DATA_DIR) + "/commonest.dat");
    const sys_days today(2027y / May / 21);
    const sys_days tomorrow = today + days(1);
    return {{today, JoinedDayLines(files.Fixed, files.Movable, commonness, today)},
            {tomorrow, JoinedDayLines(files.Fixed, files.Movable, commonness, tomorrow)}};
}

// A day word at a key: the day's names and its contacts among 5,000.
void DayWordSearch(benchmark::State& state, const std::string& text) {
    TimeFind(state, NameSearch(ShippedIndex(), ManyContacts(), DefaultDayWording(), ShippedDays()), text);
}
BENCHMARK_CAPTURE(DayWordSearch, today, std::string("σήμερα"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DayWordSearch, beginning, std::string("tom"))->Unit(benchmark::kMicrosecond);

// The search made again, as on a new day or a new contact cache: each
// contact's days are looked up once here, not at each key.
void SearchBuilt(benchmark::State& state) {
    const std::vector<Contact> contacts = ManyContacts();
    const DayWordDays days = ShippedDays();
    for (auto _ : state) {
        const NameSearch search(ShippedIndex(), contacts, DefaultDayWording(), days);
        benchmark::DoNotOptimize(&search);
    }
}
BENCHMARK(SearchBuilt)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace talvani
