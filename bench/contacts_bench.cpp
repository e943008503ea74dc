#include "datafiles.h"
#include "contacts/contactsources.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

constexpr size_t ExportContacts = 5000;
constexpr size_t PhotoChars = 1600;  // base64 of a small JPEG: with the rest, about 2 KB a contact

constexpr std::array GivenNames = {"Γιώργος", "Μαρία", "Νικόλαος", "Ελένη", "Κωνσταντίνος", "Αικατερίνη", "Δημήτρης",
                                   "Βασιλική", "Ιωάννης", "Σοφία", "Παναγιώτης", "Αναστασία", "Χρήστος", "Ευαγγελία",
                                   "Αθανάσιος", "Δέσποινα", "Μιχάλης", "Ζωή", "Σπύρος", "Ειρήνη"};
constexpr std::array Surnames = {"Παπαδόπουλος", "Οικονόμου", "Ιωάννου", "Γεωργίου", "Κωνσταντίνου", "Νικολάου",
                                 "Παπαδάκης", "Βλάχος", "Αντωνίου", "Μακρής", "Δημητρίου", "Λαμπράκης",
                                 "Αθανασίου", "Χριστοδούλου", "Ζαχαρίου"};

std::string QuotedPrintable(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        encoded += '=';
        encoded += Hex[byte >> 4];
        encoded += Hex[byte & 15];
    }
    return encoded;
}

// Lines of base64 characters as exports fold them; never decoded.
std::string Photo(size_t seed, const std::string& firstLine, const std::string& indent) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string photo = firstLine;
    size_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < PhotoChars; ++i) {
        if (i % 72 == 0 && i > 0)
            photo += "\r\n" + indent;
        state = state * 6364136223846793005u + 1442695040888963407u;
        photo += Alphabet[(state >> 33) % 64];
    }
    return photo + "\r\n";
}

// A phone's export: every other contact as Android writes vCard 2.1
// (quoted-printable UTF-8), the others as Google writes 3.0; each with a
// photo, a number and an address.
void WriteExport(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    for (size_t i = 0; i < ExportContacts; ++i) {
        const std::string given = GivenNames[i % GivenNames.size()];
        const std::string surname = Surnames[i / GivenNames.size() % Surnames.size()];
        const std::string number = " " + std::to_string(i / (GivenNames.size() * Surnames.size()));
        if (i % 2 == 0) {
            out << "BEGIN:VCARD\r\nVERSION:2.1\r\n"
                << "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" << QuotedPrintable(surname + number) << ';'
                << QuotedPrintable(given) << ";;;\r\n"
                << "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" << QuotedPrintable(given + " " + surname + number)
                << "\r\nTEL;CELL:+30 69" << 10000000 + i << "\r\n"
                << Photo(i, "PHOTO;ENCODING=BASE64;JPEG:", "  ") << "\r\nEND:VCARD\r\n";
        } else {
            out << "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" << given << ' ' << surname << number << "\r\nN:" << surname
                << number << ';' << given << ";;;\r\nTEL;TYPE=CELL:+30 69" << 10000000 + i
                << "\r\nADR;TYPE=HOME:;;Οδός Ερμού " << i << ";Αθήνα;;105 63;Ελλάδα\r\n"
                << Photo(i, "PHOTO;ENCODING=b;TYPE=JPEG:", " ") << "END:VCARD\r\n";
        }
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// One vCard of 13,000,000 N lines, 62 MiB, under the bound of a file:
// what a card may hold must not grow with what it repeats.
constexpr size_t ManyNameLines = 13'000'000;

void WriteManyNameLines(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ρ;Ραλλού;;;\r\n";
    const std::string lines = [] {
        std::string block;
        for (int i = 0; i < 1000; ++i)
            block += "N:x\r\n";
        return block;
    }();
    for (size_t i = 0; i < ManyNameLines / 1000; ++i)
        out << lines;
    out << "END:VCARD\r\n";
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// A file written once into a folder of its own, gone at the end.
class ExportFile {
public:
    explicit ExportFile(void (*write)(const fs::path&) = WriteExport) {
        std::string folder = (fs::temp_directory_path() / "talvani-bench-contacts-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr)
            throw std::runtime_error("cannot make a folder under the temp dir");
        folder_ = folder;
        write(Path());
    }
    ~ExportFile() {
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;
    fs::path Path() const { return folder_ / "contacts.vcf"; }

private:
    fs::path folder_;
};

// The whole path of a vCard source: the file read, split, parsed, the
// names taken; no messages.
void ReadPhoneExport(benchmark::State& state) {
    static const ExportFile file;
    const std::vector<ContactSource> sources{{ContactSource::Kind::VCards, file.Path().string()}};
    size_t contacts = 0;
    for (auto _ : state)
        contacts = ReadContactSources(sources, {}).Contacts.size();
    if (contacts != ExportContacts)
        state.SkipWithError("not every contact read");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file.Path())));
    state.counters["contacts"] = static_cast<double>(contacts);
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file.Path()));
}
BENCHMARK(ReadPhoneExport)->Unit(benchmark::kMillisecond);

// The same path over the card of many name lines, with the memory it takes.
void ReadManyNameLines(benchmark::State& state) {
    static const ExportFile file(WriteManyNameLines);
    const std::vector<ContactSource> sources{{ContactSource::Kind::VCards, file.Path().string()}};
    ReadContactSources(sources, {});  // untimed: the allocator's first growth comes before the count
    ResetPeakRss();
    const size_t before = PeakRss();
    size_t contacts = 0;
    for (auto _ : state)
        contacts = ReadContactSources(sources, {}).Contacts.size();
    const size_t peak = PeakRss();
    if (contacts != 1)
        state.SkipWithError("the one contact not read");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file.Path())));
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file.Path()));
    state.counters["peak_rss"] =
        benchmark::Counter(static_cast<double>(peak), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.counters["rss_growth"] = benchmark::Counter(static_cast<double>(peak - before),
                                                      benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(ReadManyNameLines)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace talvani
