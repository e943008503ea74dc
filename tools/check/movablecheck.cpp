#include "tools/check/movablecheck.h"

#include "tools/check/report.h"
#include "lookup/entryfields.h"
#include "formats/movabletable.h"
#include "platform/core/translations.h"

#include <algorithm>

namespace talvani {

namespace {

// Characters as Talvani counts them, code points: an emoji is one, as is a
// Greek letter. The text is valid UTF-8, so each byte that does not go on
// a character starts one.
size_t Characters(std::string_view utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

MovableCheckResult CheckMovableTable(const std::string& path) {
    MovableCheckResult result;
    size_t number = 0;
    for (const std::string& line : ReadLines(path)) {
        const TableLine parsed = ParseTableLine(line, ++number);
        if (!parsed.Error.empty()) {
            QString message = QString::fromStdString(parsed.Error);
            if (result.StopLine == 0) {
                result.StopLine = number;
                message += TrQ("; talvani-movable stops here and prints nothing");
            }
            result.Findings.push_back({number, Severity::Error, message});
        }
        if (!parsed.Entry)
            continue;
        ++result.Entries;
        if (Characters(parsed.Entry->Text) > static_cast<size_t>(MaxEntryChars))
            result.Findings.push_back(
                {number, Severity::Warning,
                 TrQ("the text is longer than %1 characters; only the first %1 are shown").arg(MaxEntryChars)});
    }
    return result;
}

QStringList MovableReportLines(const QString& fileName, const MovableCheckResult& result) {
    QStringList lines;
    for (const Finding& finding : result.Findings)
        lines << FindingLine(fileName, finding);
    const QString entries = TrQPlural("%1 entry", "%1 entries", result.Entries).arg(result.Entries);
    if (result.StopLine == 0)
        lines << TrQ("%1: movable table, %2").arg(fileName, entries);
    else
        lines << TrQ("%1: movable table, %2; talvani-movable refuses it at line %3")
                     .arg(fileName, entries)
                     .arg(result.StopLine);
    return lines;
}

}  // namespace talvani
