#include "base/trimmed.h"
#include "formats/movableentry.h"

#include "base/utf8scan.h"
#include "base/translate.h"

#include <algorithm>
#include <charconv>

namespace talvani {

using namespace std::chrono;

namespace {

constexpr std::string_view Blanks = " \t";


// A whole signed decimal number in the offset range.
std::optional<int> ParseOffset(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < -MaxOffset || value > MaxOffset)
        return std::nullopt;
    return value;
}

// MMDD of a day that every year has.
std::optional<month_day> ParseDate(std::string_view text) {
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto number = [&](size_t pos) { return static_cast<unsigned>((text[pos] - '0') * 10 + (text[pos + 1] - '0')); };
    const month_day date{month(number(0)), day(number(2))};
    if (!date.ok() || date == February / 29)
        return std::nullopt;
    return date;
}

TableLine Error(std::string message) {
    return {std::nullopt, std::move(message)};
}

std::string NotADate(std::string_view text) {
    return Formatted(Tr("'%s' is not a date MMDD that every year has (29 February is not one)"), std::string(text));
}

constexpr std::string_view SundaySuffix = "/Sun";

// MMDD-MMDD/Sun: the Sunday of those days, or the first of them.
TableLine SundayEntry(std::string_view when, MovableEntry entry) {
    const std::string_view range = when.substr(0, when.size() - SundaySuffix.size());
    const size_t dash = range.find('-');
    if (dash == std::string_view::npos)
        return Error(Formatted(Tr("'%s' is not a span of days MMDD-MMDD/Sun"), std::string(when)));
    entry.Date = ParseDate(range.substr(0, dash));
    entry.SundayUntil = ParseDate(range.substr(dash + 1));
    if (!entry.Date)
        return Error(NotADate(range.substr(0, dash)));
    if (!entry.SundayUntil)
        return Error(NotADate(range.substr(dash + 1)));
    // Counted in a leap year, where a span over February is longest.
    const days span = sys_days(year(2000) / *entry.SundayUntil) - sys_days(year(2000) / *entry.Date);
    if (span < days(0) || span > days(6))
        return Error(Formatted(Tr("'%s' is not a span of one to seven days of one year"), std::string(range)));
    return {std::move(entry), {}};
}

}  // namespace

sys_days DayOf(const MovableEntry& entry, sys_days easter) {
    const year y = year_month_day(easter).year();
    if (entry.SundayUntil) {
        const sys_days first(y / *entry.Date);
        const sys_days sunday = first + (Sunday - weekday(first));
        return sunday <= sys_days(y / *entry.SundayUntil) ? sunday : first;
    }
    const sys_days movable = easter + days(entry.Offset);
    if (!entry.Date)
        return movable;
    const sys_days fixed(y / *entry.Date);
    return std::max(fixed, movable);
}

TableLine ParseTableLine(std::string_view line, size_t number) {
    if (Trimmed(line).empty() || line.front() == '#')
        return {};
    if (Utf8Scan(Utf8Accept, line) != Utf8Accept)
        return Error(Tr("the line is not valid UTF-8"));
    if (line.find_first_of(Blanks) == 0)
        return Error(Tr("the line starts with a blank; it must start with the day"));

    const size_t whenEnd = std::min(line.find_first_of(Blanks), line.size());
    const std::string_view when = line.substr(0, whenEnd);
    std::string_view text = line.substr(whenEnd);
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(Blanks) + 1));
    if (text.empty())
        return Error(Formatted(Tr("no text after '%s'"), std::string(when)));
    if (std::any_of(text.begin(), text.end(), [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == 0x7f; }))
        return Error(Tr("the text holds a control character"));

    MovableEntry entry{0, std::nullopt, std::string(text), number, std::nullopt};
    if (when.ends_with(SundaySuffix))
        return SundayEntry(when, std::move(entry));
    std::string_view offset = when;
    const size_t slash = when.find('/');
    if (slash != std::string_view::npos) {
        entry.Date = ParseDate(when.substr(0, slash));
        if (!entry.Date)
            return Error(NotADate(when.substr(0, slash)));
        offset = when.substr(slash + 1);
    }
    const std::optional<int> days = ParseOffset(offset);
    if (!days)
        return Error(Formatted(Tr("'%s' is not a number of days from -%s to +%s"), std::string(offset),
                               std::to_string(MaxOffset), std::to_string(MaxOffset)));
    entry.Offset = *days;
    return {std::move(entry), {}};
}

}  // namespace talvani
