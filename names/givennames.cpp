#include "names/givennames.h"

#include <algorithm>
#include <array>

namespace talvani {

namespace {

// Blanks, the no-break space, the hyphens and the en dash: what may stand
// between the two names of a double name.
constexpr std::array<std::string_view, 7> Separators = {
    " ", "\t", "-", "\u00A0", "\u2010", "\u2011", "\u2013",
};

// The length in bytes of the separator at the start of text, else 0.
size_t SeparatorLength(std::string_view text) {
    for (const std::string_view separator : Separators)
        if (text.starts_with(separator))
            return separator.size();
    return 0;
}

// The words of text between runs of separators.
std::vector<std::string_view> PartsOf(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        if (const size_t length = SeparatorLength(text.substr(at))) {
            if (at > start)
                parts.push_back(text.substr(start, at - start));
            at += length;
            start = at;
        } else {
            ++at;
        }
    }
    if (start < text.size())
        parts.push_back(text.substr(start));
    return parts;
}

// More names than this are a list of people's, not one person's: no
// name is looked up in a text of thousands.
constexpr size_t MostGivenNames = 4;

}  // namespace

std::vector<std::string> GivenNamesOf(const NameIndex& index, std::string_view form) {
    const auto whole = [form] { return std::vector<std::string>{std::string(form)}; };
    if (!index.CalendarNamesOf(form).empty())
        return whole();
    const std::vector<std::string_view> parts = PartsOf(form);
    if (parts.size() < 2 || parts.size() > MostGivenNames)
        return whole();
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> meanings;
    for (const std::string_view part : parts) {
        std::vector<std::string> calendarNames = index.CalendarNamesOf(part);
        if (calendarNames.empty())
            return whole();
        // Μαίρη-Μαρία is one name day, not two.
        if (std::find(meanings.begin(), meanings.end(), calendarNames) != meanings.end())
            continue;
        meanings.push_back(std::move(calendarNames));
        names.emplace_back(part);
    }
    return names;
}

}  // namespace talvani
