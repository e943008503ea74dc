#include "calendar/daylines.h"

#include "platform/core/trimmed.h"

std::string_view NamesOf(std::string_view text) {
    return Trimmed(text.substr(0, text.find('(')));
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
