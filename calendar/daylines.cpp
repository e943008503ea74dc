#include "calendar/daylines.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string_view NamesOf(std::string_view text) {
    return Trimmed(text.substr(0, text.find('(')));
}

std::string_view FeastOf(std::string_view text) {
    const size_t open = text.find('(');
    if (open == std::string_view::npos)
        return {};
    const size_t close = text.rfind(')');
    const size_t end = close == std::string_view::npos || close < open ? text.size() : close;
    return Trimmed(text.substr(open + 1, end - open - 1));
}

std::string SummaryOf(const std::vector<DayLine>& lines) {
    std::string summary;
    for (const DayLine& line : lines) {
        const std::string_view names = NamesOf(line.Text);
        if (names.empty())
            continue;
        if (!summary.empty())
            summary += ", ";
        summary += names;
    }
    return summary;
}
