#include "tools/login/contactsline.h"

#include "formats/noticewidth.h"
#include "formats/yearentries.h"
#include "base/trimmed.h"

#include <algorithm>
#include <cctype>

namespace talvani {

using namespace std::chrono;

namespace {

constexpr std::string_view Star = "★ ";
constexpr std::string_view Separator = ", ";
constexpr std::string_view Ellipsis = "…";

constexpr std::string_view Blanks = " \t\r";

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t blank = text.find(' ');
        if (blank != 0)
            words.push_back(text.substr(0, blank));
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    }
    return words;
}

// The first letter of word and the marks on it; empty when word does not
// begin with a letter, which makes no initial.
std::string_view Initial(std::string_view word) {
    const auto first = static_cast<unsigned char>(word.front());
    if (first < 0x80 && !std::isalpha(first))
        return {};
    size_t end = 1;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80)
        ++end;
    // Combining accents, U+0300 to U+036F.
    while (end + 1 < word.size() && (word[end] == '\xCC' || (word[end] == '\xCD' && static_cast<unsigned char>(word[end + 1]) < 0xB0)))
        end += 2;
    return word.substr(0, end);
}

// The name as the notice shows it among others: the given names and the
// initial of the surname ("Λευτέρης Π."), a surname written first too.
std::string ShortName(const Contact& contact) {
    const std::vector<std::string_view> words = Words(contact.DisplayName);
    if (words.size() < 2)
        return contact.DisplayName;
    const auto given = std::find(words.begin() + 1, words.end(), contact.GivenName);
    const bool surnameFirst = !contact.GivenName.empty() && given != words.end() && given + 1 == words.end();
    const std::string_view surname = surnameFirst ? words.front() : words.back();
    const std::string_view initial = Initial(surname);
    if (initial.empty())
        return contact.DisplayName;
    std::string name;
    for (auto word = words.begin() + (surnameFirst ? 1 : 0); word != words.end() - (surnameFirst ? 0 : 1); ++word)
        name += std::string(*word) + ' ';
    return name + std::string(initial) + '.';
}

std::string Joined(const std::vector<std::string>& names, size_t count) {
    std::string text(Star);
    for (size_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : std::string(Separator)) + names[i];
    return text;
}

// "+N" for the N names left out.
std::string Rest(size_t left) {
    return left == 0 ? std::string() : " +" + std::to_string(left);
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
    std::vector<const Contact*> shown;
    for (const Contact& contact : contacts) {
        if (!Celebrates(contact, dayNames))
            continue;
        // Both names of a double given name on the day: its contacts, one
        // after the other, alike but for their calendar names.
        if (!shown.empty() && shown.back()->DisplayName == contact.DisplayName &&
            shown.back()->GivenName == contact.GivenName && shown.back()->CalendarNames != contact.CalendarNames)
            continue;
        shown.push_back(&contact);
    }
    if (shown.empty())
        return {};
    // One line of the list, so that the day's own names stay in view: the
    // names in full where they fit, else shortened, as many as fit and
    // a count of the rest.
    std::vector<std::string> names(shown.size());
    std::transform(shown.begin(), shown.end(), names.begin(), [](const Contact* c) { return c->DisplayName; });
    if (std::string full = Joined(names, names.size()); FitsNoticeLine(full))
        return full;
    std::transform(shown.begin(), shown.end(), names.begin(), [](const Contact* c) { return ShortName(*c); });
    // Name after name while the line still fits, with the count after it.
    std::string fitting;
    std::string text(Star);
    for (size_t count = 1; count <= names.size(); ++count) {
        text += (count == 1 ? "" : std::string(Separator)) + names[count - 1];
        if (!FitsNoticeLine(text))
            break;
        if (const std::string line = text + Rest(names.size() - count); FitsNoticeLine(line))
            fitting = line;
    }
    if (!fitting.empty())
        return fitting;
    const std::string rest = std::string(Ellipsis) + Rest(names.size() - 1);
    const std::string first = Joined(names, 1);
    return std::string(NoticeTextPrefix(first, NoticeLineWidth - NoticeTextWidth(rest))) + rest;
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
