#include "tools/when/whenmessages.h"

#include "base/today.h"
#include "base/utf8scan.h"

#include <cstdio>

namespace talvani {

namespace {

// The length of the UTF-8 character at the start of text; 0 where the
// bytes there are not one.
size_t CharBytes(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (size > text.size() || Utf8Scan(Utf8Accept, text.substr(0, size)) != Utf8Accept)
        return 0;
    return size;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return list;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string shown = "'";
    for (size_t chars = 0; !text.empty(); ++chars) {
        if (chars == ShownChars) {
            shown += "…";
            break;
        }
        const size_t size = CharBytes(text);
        if (size == 0) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text.front()));
            shown += escaped;
            text.remove_prefix(1);
        } else {
            shown += text.substr(0, size);
            text.remove_prefix(size);
        }
    }
    return shown + "'";
}

std::string UnknownNameMessage(std::string_view name, const std::vector<std::string>& nearest) {
    if (name.empty())
        return "an empty name has no name day";
    std::string message = "no name day known for " + Quoted(name);
    if (!nearest.empty())
        message += "; did you mean " + Listed(nearest) + "?";
    return message;
}

std::string NoDayInSpanMessage(std::string_view name, const std::vector<std::string>& calendarNames,
                               std::chrono::year_month_day first) {
    return Quoted(name) + " (" + Listed(calendarNames) + ") has no name day in the twelve months from " +
           IsoDate(first);
}

std::string SharedFormMessage(std::string_view name, const std::vector<std::string>& calendarNames) {
    return Quoted(name) + " may stand for " + Listed(calendarNames) + "; the days of each follow in that order";
}

std::string NotUtf8Message(std::string_view name) {
    return Quoted(name) + " is not UTF-8 text; give names in UTF-8";
}

}  // namespace talvani
