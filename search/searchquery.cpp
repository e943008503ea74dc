#include "search/searchquery.h"

#include "base/utf8scan.h"

#include <algorithm>
#include <string_view>

namespace talvani {

namespace {

// A character takes at most four bytes of UTF-8.
constexpr size_t MaxQueryBytes = 4 * MaxQueryChars;

constexpr std::string_view Blanks = " \t\n\r";

size_t CharacterCount(std::string_view utf8) {
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace

std::optional<std::string> QueryOf(const std::vector<std::string>& terms) {
    std::string joined;
    for (const std::string& term : terms) {
        // Stops at the bound, however many and long the terms.
        if (joined.size() + (joined.empty() ? 0 : 1) + term.size() > MaxQueryBytes)
            return std::nullopt;
        if (!joined.empty())
            joined += ' ';
        joined += term;
    }
    std::string_view query(joined);
    query.remove_prefix(std::min(query.find_first_not_of(Blanks), query.size()));
    query.remove_suffix(query.size() - std::min(query.find_last_not_of(Blanks) + 1, query.size()));
    if (Utf8Scan(Utf8Accept, query) != Utf8Accept)
        return std::nullopt;
    const size_t characters = CharacterCount(query);
    if (characters < MinQueryChars || characters > MaxQueryChars)
        return std::nullopt;
    return std::string(query);
}

}  // namespace talvani
