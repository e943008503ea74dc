#include "formats/fixednamedays.h"

#include "formats/namedaylines.h"

#include <unicode/unistr.h>

namespace talvani {

using namespace std::chrono;

namespace {

// A line's bytes as UTF-8, read as the notice reads them: as UTF-8 when
// the whole line is valid UTF-8, else as Windows-1253.
std::string Utf8Of(std::string_view bytes, bool utf8) {
    const icu::UnicodeString text = utf8
        ? icu::UnicodeString::fromUTF8(icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())))
        : icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), "windows-1253");
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string TextOf(const NameDayFileLine& line) {
    const bool utf8 = line.IsUtf8();
    const std::string_view text = line.TextBytes(TextPos, MaxEntryChars, utf8);
    // Valid UTF-8 goes as it is.
    return utf8 ? std::string(text) : Utf8Of(text, false);
}

}  // namespace

FixedNameDays ReadFixedNameDays(const std::string& fileName) {
    FixedNameDays file;
    NameDayLineReader lines(fileName, KeptBytes(MaxEntryChars));
    const FieldStop stop = ReadEntries(lines, [&](size_t, const NameDayFileLine& line, const LineDate& date) {
        const month_day day{month(static_cast<unsigned>(date.Month)), std::chrono::day(static_cast<unsigned>(date.Day))};
        if (date.Month > 0 && date.Day > 0 && day.ok())
            file.Lines.push_back({day, TextOf(line)});
    });
    if (stop)
        file.Stop = fileName + ":" + std::to_string(stop.Number) + ": error: '" +
                    Utf8Of(stop.Bytes(), stop.Line->IsUtf8()) +
                    "' is not a valid integer value; Talvani reads no further";
    return file;
}

}  // namespace talvani
