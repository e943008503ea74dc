#include "tools/when/whenmessages.h"

#include "base/today.h"
#include "base/utf8scan.h"
#include "base/translate.h"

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
    for (size_t i = 0; i < names.size(); ++i) {
        if (i == 0)
            list = names[i];
        else if (i + 1 == names.size())
            list = Formatted(Tr("%s or %s"), list, names[i]);
        else
            list.append(", ").append(names[i]);
    }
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
        return Tr("an empty name has no name day");
    if (!nearest.empty())
        return Formatted(Tr("no name day known for %s; did you mean %s?"), Quoted(name), Listed(nearest));
    return Formatted(Tr("no name day known for %s"), Quoted(name));
}

std::string NoDayInSpanMessage(std::string_view name, const std::vector<std::string>& calendarNames,
                               std::chrono::year_month_day first) {
    return Formatted(Tr("%s (%s) has no name day in the twelve months from %s"), Quoted(name), Listed(calendarNames),
                     IsoDate(first));
}

std::string SharedFormMessage(std::string_view name, const std::vector<std::string>& calendarNames) {
    return Formatted(Tr("%s may stand for %s; the days of each follow in that order"), Quoted(name),
                     Listed(calendarNames));
}

std::string NotUtf8Message(std::string_view name) {
    return Formatted(Tr("%s is not UTF-8 text; give names in UTF-8"), Quoted(name));
}

}  // namespace talvani
