#include "formats/yearentries.h"

#include "formats/easter.h"

#include <algorithm>

namespace talvani {

using namespace std::chrono;

namespace {

void AddYear(const std::vector<MovableEntry>& table, year y, sys_days from, sys_days until,
             std::vector<DatedEntry>& entries) {
    const sys_days easter = OrthodoxEaster(y);
    for (const MovableEntry& entry : table) {
        const sys_days day = DayOf(entry, easter);
        if (day >= from && day < until)
            entries.push_back({day, &entry});
    }
}

std::vector<DatedEntry> InDateOrder(std::vector<DatedEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DatedEntry& a, const DatedEntry& b) { return a.Day < b.Day; });
    return entries;
}

}  // namespace

std::vector<DatedEntry> EntriesOfYear(const std::vector<MovableEntry>& table, year y) {
    std::vector<DatedEntry> entries;
    AddYear(table, y, sys_days(y / January / 1), sys_days((y + years(1)) / January / 1), entries);
    return InDateOrder(std::move(entries));
}

std::vector<DatedEntry> EntriesOfTwelveMonthsFrom(const std::vector<MovableEntry>& table, year_month_day first) {
    const sys_days from = first;
    // The same day a year on, or 1 March after a 29 February.
    const sys_days until = sys_days(year_month_day(first.year() + years(1), first.month(), day(1))) +
                           (first.day() - day(1));
    std::vector<DatedEntry> entries;
    AddYear(table, first.year(), from, until, entries);
    AddYear(table, first.year() + years(1), from, until, entries);
    return InDateOrder(std::move(entries));
}

std::string NameDayLine(sys_days day, std::string_view text) {
    const year_month_day date(day);
    const auto twoDigits = [](unsigned n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; };
    return twoDigits(static_cast<unsigned>(date.month())) + twoDigits(static_cast<unsigned>(date.day())) +
           std::string(text);
}

std::string NameDayLine(const DatedEntry& entry) {
    return NameDayLine(entry.Day, entry.Entry->Text);
}

}  // namespace talvani
