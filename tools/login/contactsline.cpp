#include "tools/login/contactsline.h"

#include "contacts/readlimits.h"
#include "formats/yearentries.h"
#include "base/trimmed.h"

#include <algorithm>

namespace talvani {

using namespace std::chrono;

namespace {

constexpr std::string_view Star = "★ ";
constexpr std::string_view Separator = ", ";
constexpr std::string_view More = ", …";
constexpr std::string_view Ellipsis = "…";

constexpr std::string_view Blanks = " \t\r";

bool StartsChar(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t Chars(std::string_view utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), StartsChar));
}

// The first chars characters of utf8.
std::string_view FirstChars(std::string_view utf8, size_t chars) {
    size_t end = 0;
    for (size_t seen = 0; end < utf8.size(); ++end) {
        if (StartsChar(utf8[end]) && seen++ == chars)
            break;
    }
    return utf8.substr(0, end);
}

}  // namespace

std::string MonthDay(sys_days day) {
    return NameDayLine(day, "");
}

bool Celebrates(const Contact& contact, const std::unordered_set<std::string>& dayNames) {
    return !contact.CalendarNames.empty() &&
           std::all_of(contact.CalendarNames.begin(), contact.CalendarNames.end(),
                       [&](const std::string& name) { return dayNames.contains(name); });
}

std::unordered_set<std::string> NamesOfDay(std::string_view file, std::string_view monthDay) {
    std::unordered_set<std::string> names;
    while (!file.empty()) {
        const size_t end = file.find('\n');
        const std::string_view line = file.substr(0, end);
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
        if (!line.starts_with(monthDay))
            continue;
        std::string_view rest = line.substr(monthDay.size());
        rest = rest.substr(0, rest.find('('));
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            const std::string_view name = Trimmed(rest.substr(0, comma), Blanks);
            if (!name.empty())
                names.emplace(name);
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
        }
    }
    return names;
}

std::string ContactsLineText(const std::vector<Contact>& contacts, const std::unordered_set<std::string>& dayNames) {
    std::vector<const std::string*> names;
    const Contact* shown = nullptr;
    for (const Contact& contact : contacts) {
        if (!Celebrates(contact, dayNames))
            continue;
        // Both names of a double given name on the day: its contacts, one
        // after the other, alike but for their calendar names.
        if (shown && shown->DisplayName == contact.DisplayName && shown->GivenName == contact.GivenName &&
            shown->CalendarNames != contact.CalendarNames)
            continue;
        names.push_back(&contact.DisplayName);
        shown = &contact;
    }
    if (names.empty())
        return {};
    std::string text(Star);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string next = i == 0 ? text + *names[i] : text + std::string(Separator) + *names[i];
        const bool last = i + 1 == names.size();
        if (Chars(next) + (last ? 0 : Chars(More)) <= MaxNameChars) {
            text = next;
        } else if (i == 0) {
            return std::string(FirstChars(next, MaxNameChars - Chars(Ellipsis))) + std::string(Ellipsis);
        } else {
            return text + std::string(More);
        }
    }
    return text;
}

std::string ContactsLines(const std::vector<Contact>& contacts, std::string_view file, year_month_day first) {
    std::string lines;
    for (const sys_days day : {sys_days(first), sys_days(first) + days(1)}) {
        const std::string text = ContactsLineText(contacts, NamesOfDay(file, MonthDay(day)));
        if (!text.empty())
            lines += NameDayLine(day, text) + '\n';
    }
    return lines;
}

}  // namespace talvani
