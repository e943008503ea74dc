#include "formats/daylines.h"

#include "base/trimmed.h"

namespace talvani {

std::string_view NamesOf(std::string_view text) {
    return Trimmed(text.substr(0, text.find('(')));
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
