#include "datafiles.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvani {

namespace {

constexpr int Lines = 1'000'000;
constexpr std::array<int, 12> MonthDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Names and feasts as the file lists them; two bytes a Greek letter.
constexpr std::string_view Names[] = {
    "Νικόλαος", "Νίκος", "Νικολέτα", "Σάββας", "Βαρβάρα", "Σπυρίδων", "Σπύρος",
    "Αικατερίνη", "Κατερίνα", "Ανδρέας", "Ανδριάνα", "Γεώργιος", "Γιώργος",
    "Δημήτριος", "Μιχαήλ", "Γαβριήλ", "Ελένη", "Κωνσταντίνος", "Ειρήνη",
    "Παρασκευή", "Ιωάννης", "Μαρία", "Αναστασία", "Στέφανος", "Θεόδωρος",
    "Άγιος Σπυρίδων", "Αγίων Πάντων", "Χαράλαμπος", "Φώτης", "Αθανάσιος",
};

std::ofstream OpenForWriting(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    return out;
}

// Month and day of the n-th day (0..365) of a leap year, as "MMDD".
std::string MonthDayOf(int n) {
    int month = 0;
    while (n >= MonthDays[month])
        n -= MonthDays[month++];
    const int m = month + 1, d = n + 1;
    return {char('0' + m / 10), char('0' + m % 10), char('0' + d / 10), char('0' + d % 10)};
}

}  // namespace

void WriteYearFile(const std::filesystem::path& path) {
    std::ofstream out = OpenForWriting(path);
    std::mt19937 random(1205);  // fixed seed: the same file on every run
    std::string line;
    for (int i = 0; i < Lines; ++i) {
        line = MonthDayOf(static_cast<int>(int64_t{i} * 366 / Lines));
        // Names until the text reaches 11..75 bytes: lines of about 58 bytes.
        const size_t target = line.size() + 11 + random() % 65;
        for (bool first = true; line.size() < target; first = false) {
            if (!first)
                line += ", ";
            line += Names[random() % std::size(Names)];
        }
        line += "\r\n";
        out << line;
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

void WriteLongLineFile(const std::filesystem::path& path, size_t lineBytes) {
    std::ofstream out = OpenForWriting(path);
    // Whole names over and over, 64 KiB at a time: little enough that
    // writing leaves nothing in the peak memory the cases read.
    constexpr size_t ChunkBytes = size_t{64} * 1024;
    std::string chunk;
    chunk.reserve(ChunkBytes + 64);
    for (size_t i = 0; chunk.size() < ChunkBytes; ++i)
        chunk.append(Names[i % std::size(Names)]).append(" ");
    std::string_view head = "1205";
    out << head;
    size_t left = lineBytes > head.size() ? lineBytes - head.size() : 0;
    for (; left >= chunk.size(); left -= chunk.size())
        out << chunk;
    // Finish on a whole letter, padding with blanks.
    size_t cut = left;
    while (cut > 0 && (static_cast<unsigned char>(chunk[cut]) & 0xC0) == 0x80)
        --cut;
    out << std::string_view(chunk).substr(0, cut) << std::string(left - cut, ' ') << "\r\n";
    out << "1205Νικόλαος, Νίκος\r\n1206Σάββας\r\n\r\n1207Αμβρόσιος\r\n";
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

size_t PeakRss() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoul(line.substr(6)) * 1024;
    return 0;
}

void ResetPeakRss() {
    // Linux resets the high-water mark on "5"; elsewhere the peak just stays.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace talvani
