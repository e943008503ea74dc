#include "datafiles.h"
#include "lookup/namedays.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace talvani;

namespace fs = std::filesystem;

namespace {

constexpr MonthDay Simera{12, 5};
constexpr MonthDay Aurio{12, 6};

fs::path scratch;    // our own directory under the temp dir, removed at the end
fs::path yearFile;   // the 58 MB file, from --namedays= or written on first use

const fs::path& ScratchDir() {
    if (scratch.empty()) {
        std::string dir = (fs::temp_directory_path() / "talvani-bench-XXXXXX").string();
        if (::mkdtemp(dir.data()) == nullptr)
            throw std::runtime_error("cannot make a directory under the temp dir");
        scratch = dir;
    }
    return scratch;
}

// Reads the file once, keeping the entries the way the notice lists them.
size_t ReadOnce(const fs::path& file) {
    QStringList simera, aurio;
    ReadNameDays(QString::fromStdString(file.string()), Simera, Aurio,
                 [&](const QString& text) { simera.append(text); },
                 [&](const QString& text) { aurio.append(text); });
    return static_cast<size_t>(simera.size() + aurio.size());
}

// The whole year, one million ordinary lines: how fast the reader gets through.
void ReadYearFile(benchmark::State& state) {
    if (yearFile.empty()) {
        yearFile = ScratchDir() / "menoli.dat";
        WriteYearFile(yearFile);
    }
    size_t entries = 0;
    for (auto _ : state)
        entries = ReadOnce(yearFile);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(yearFile)));
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(ReadYearFile)->Unit(benchmark::kMillisecond);

// One line of the given length up front: the reader's memory should not grow with it.
void ReadLongLine(benchmark::State& state) {
    static std::map<int64_t, fs::path> files;
    fs::path& file = files[state.range(0)];
    if (file.empty()) {
        file = ScratchDir() / ("long-" + std::to_string(state.range(0)) + ".dat");
        WriteLongLineFile(file, static_cast<size_t>(state.range(0)));
        ReadOnce(file);  // untimed: the reader's one-off allocations come before the count
    }
    ResetPeakRss();
    const size_t before = PeakRss();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadOnce(file));
    const size_t peak = PeakRss();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
    state.counters["peak_rss"] = benchmark::Counter(static_cast<double>(peak),
        benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.counters["rss_growth"] = benchmark::Counter(static_cast<double>(peak - before),
        benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(ReadLongLine)->ArgName("line_bytes")
    ->Arg(56)->Arg(1 << 20)->Arg(16 << 20)->Arg(256 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Besides Google Benchmark's own flags:
//   --generate=PATH   write the 58 MB file to PATH and end
//   --namedays=PATH   time the reader on PATH instead of a fresh file
int main(int argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--generate=")) {
            WriteYearFile(fs::path(arg.substr(11)));
            return 0;
        }
        if (arg.starts_with("--namedays="))
            yearFile = arg.substr(11);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!scratch.empty())
        fs::remove_all(scratch);
    return 0;
}
