#include "formats/daylines.h"

#include "base/trimmed.h"

#include <algorithm>

namespace talvani {

std::string_view NamesOf(std::string_view text) {
    return Trimmed(text.substr(0, text.find('(')));
}

std::vector<std::string_view> EachNameOf(std::string_view text) {
    std::vector<std::string_view> names;
    const std::string_view list = text.substr(0, text.find('('));
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view name = Trimmed(list.substr(start, comma - start));
        if (!name.empty())
            names.push_back(name);
        start = comma + 1;
    }
    return names;
}

std::string SummaryOf(const std::vector<LineOfDay>& lines) {
    std::string summary;
    for (const LineOfDay& line : lines) {
        const std::string_view names = NamesOf(line.Text);
        if (names.empty())
            continue;
        if (!summary.empty())
            summary += ", ";
        summary += names;
    }
    return summary;
}

}  // namespace talvani
