// Feeds arbitrary bytes to the name-day reader as a file, and checks the line
// reader against a plain reading of the same bytes by the same rules, the
// reading from memory against the reading from the file, and the tools'
// reading against the notice's.
#include "formats/fixednamedays.h"
#include "formats/namedaylines.h"
#include "lookup/entryfields.h"
#include "lookup/namedays.h"
#include "platform/core/errors.h"
#include "platform/core/textfile.h"

#include <QByteArray>
#include <QStringList>
#include <QUtf8StringView>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace talvani;

namespace {

QString ScratchFile() {
    static const QString path = [] {
        // Memory-backed where there is such a place: the file is rewritten per input.
        char shm[] = "/dev/shm/talvani-fuzz-XXXXXX";
        char tmp[] = "/tmp/talvani-fuzz-XXXXXX";
        char* name = ::access("/dev/shm", W_OK) == 0 ? shm : tmp;
        const int fd = ::mkstemp(name);
        if (fd < 0)
            std::abort();
        ::close(fd);
        static std::string made = name;
        std::atexit([] { ::unlink(made.c_str()); });
        return QString::fromLocal8Bit(name);
    }();
    return path;
}

void WriteScratch(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(ScratchFile().toLocal8Bit().constData(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        std::abort();
}

// The lines of a text, read the plainest way.
std::vector<std::string> PlainLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size() && text[pos] != '\x1a') {
        size_t lf = text.find('\n', pos);
        const size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::string line;
        for (size_t i = pos; i < end; ++i)
            if (text[i] != '\r')
                line += text[i];
        lines.push_back(line);
        pos = end == text.size() ? end : end + 1;
    }
    return lines;
}

void Check(bool ok) {
    if (!ok)
        std::abort();
}

void CompareReaders(std::string_view text, size_t bufferSize) {
    constexpr size_t Keep = 9;
    const std::vector<std::string> expected = PlainLines(text);
    TextFile file(ScratchFile(), Keep, bufferSize);
    NameDayLineReader memory(text, Keep);
    size_t n = 0;
    while (!file.Eof()) {
        const TextLine& line = file.ReadLine();
        Check(!memory.Eof());
        const NameDayFileLine& same = memory.ReadLine();
        Check(same.Bytes(1, Keep) == line.Bytes(1, Keep) && same.IsBlank() == line.IsBlank() &&
              same.IsUtf8() == line.IsUtf8());
        Check(n < expected.size());
        const std::string& want = expected[n++];
        Check(line.Bytes(1, Keep) == std::string_view(want).substr(0, Keep));
        bool blank = true;
        for (unsigned char c : want)
            blank = blank && c <= 0x20;
        Check(line.IsBlank() == blank);
        Check(line.IsUtf8() == QUtf8StringView(want).isValidUtf8());
        const QString text5 = line.Text(5, 2);
        Check(text5.size() <= 4);
    }
    Check(n == expected.size());
    Check(memory.Eof());
}

// The tools must find what the notice finds on a day, and stop where it stops.
void CompareWithTheTools(const QStringList& simera, bool noticeStopped) {
    const FixedNameDays fixed = ReadFixedNameDays(ScratchFile().toStdString());
    QStringList tools;
    for (const FixedLine& line : fixed.Lines)
        if (line.Date == std::chrono::January / 5)
            tools << QString::fromStdString(line.Text);
    Check(tools == simera);
    Check(fixed.Stop.empty() != noticeStopped);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteScratch(data, size);
    // Buffers far smaller than the lines, and large enough for the wide scan.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CompareReaders(text, 7);
    CompareReaders(text, 64);
    QStringList simera;
    bool stopped = false;
    try {
        const auto check = [](const QString& text) {
            Check(text.size() <= 2 * static_cast<qsizetype>(MaxEntryChars));
        };
        ReadNameDays(ScratchFile(), {1, 5}, {1, 6},
                     [&](const QString& text) { check(text); simera << text; }, check);
    } catch (const EConvertError&) {
        // A bad field is a reported error, not a fault.
        stopped = true;
    } catch (const Exception&) {
        // Nor is a file that cannot be read; there is nothing to compare.
        return 0;
    }
    CompareWithTheTools(simera, stopped);
    return 0;
}
