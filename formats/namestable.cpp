#include "formats/namestable.h"

#include "formats/movabletable.h"
#include "base/trimmed.h"
#include "base/utf8scan.h"
#include "base/translate.h"

#include <algorithm>

namespace talvani {

namespace {


// One name: a user's table may have blanks around it, never inside.
bool IsName(std::string_view field) {
    return !field.empty() && field.find_first_of(FieldBlanks) == std::string_view::npos;
}

}  // namespace

std::vector<NameRow> ReadNamesTable(const std::string& fileName) {
    std::vector<NameRow> rows;
    size_t number = 0;
    for (const std::string& line : ReadLines(fileName)) {
        ++number;
        if (line.starts_with('#') || Trimmed(line).empty())
            continue;
        const std::string_view view(line);
        const size_t tab = view.find('\t');
        const std::string_view form = Trimmed(view.substr(0, tab));
        const std::string_view calendarName = tab == std::string_view::npos ? "" : Trimmed(view.substr(tab + 1));
        if (!IsName(form) || !IsName(calendarName) || Utf8Scan(Utf8Accept, view) != Utf8Accept)
            throw FileError(Formatted(Tr("%s:%s: error: not a form, a tab and a calendar name, in UTF-8"), fileName,
                                      std::to_string(number)),
                            number);
        rows.push_back({std::string(form), std::string(calendarName)});
    }
    return rows;
}

}  // namespace talvani
