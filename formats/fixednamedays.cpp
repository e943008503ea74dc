#include "formats/fixednamedays.h"

#include "base/atomicwrite.h"
#include "base/trystrtoint.h"
#include "base/utf8scan.h"
#include "formats/namedayfile.h"

#include <algorithm>
#include <unicode/unistr.h>

namespace talvani {

using namespace std::chrono;

namespace {

constexpr char CtrlZ = '\x1a';
constexpr size_t FieldBytes = 2;
constexpr size_t TextPos = 2 * FieldBytes;

std::string Utf8Of(std::string_view bytes) {
    if (Utf8Scan(Utf8Accept, bytes) == Utf8Accept)
        return std::string(bytes);
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), "windows-1253");
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::string Quoted(std::string_view field) {
    return "'" + Utf8Of(field) + "'";
}

}  // namespace

FixedNameDays ReadFixedNameDays(const std::string& fileName) {
    const std::string bytes = ReadNameDayFile(fileName);
    FixedNameDays file;
    std::string_view rest(bytes);
    for (size_t number = 1; !rest.empty() && rest.front() != CtrlZ; ++number) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        std::string line(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        std::erase(line, '\r');
        if (IsBlank(line))
            continue;
        const std::string_view view(line);
        const std::string_view monthField = view.substr(0, FieldBytes);
        const std::string_view dayField = view.substr(std::min(FieldBytes, view.size()), FieldBytes);
        int32_t month = 0;
        int32_t day = 0;
        const bool monthRead = TryStrToInt(monthField, month);
        if (!monthRead || !TryStrToInt(dayField, day)) {
            file.Stop = fileName + ":" + std::to_string(number) + ": error: " +
                        Quoted(monthRead ? dayField : monthField) +
                        " is not a valid integer value; Talvani reads no further";
            break;
        }
        const month_day date{std::chrono::month(static_cast<unsigned>(month)), std::chrono::day(static_cast<unsigned>(day))};
        if (month > 0 && day > 0 && date.ok())
            file.Lines.push_back({date, Utf8Of(view.substr(std::min(TextPos, view.size())))});
    }
    return file;
}

}  // namespace talvani
