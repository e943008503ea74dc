#pragma once

#include "formats/movableentry.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// First and last year a date can be asked for: from the first whole year of
// the Gregorian calendar to as far as Easter tables are usually drawn.
inline constexpr int FirstYear = 1583;
inline constexpr int LastYear = 4099;

// A table entry on its day of one year.
struct DatedEntry {
    std::chrono::sys_days Day;
    const MovableEntry* Entry = nullptr;
};

// The entries on their days of the year, in date order, entries of one day
// in table order.
std::vector<DatedEntry> EntriesOfYear(const std::vector<MovableEntry>& table, std::chrono::year year);

// The entries on their days of the twelve months from the given day on:
// each day of them takes the entries of its own year, so that on
// 31 December the entries of 1 January are the next year's.
std::vector<DatedEntry> EntriesOfTwelveMonthsFrom(const std::vector<MovableEntry>& table,
                                                  std::chrono::year_month_day first);

// A line of the name-day file: MMDD of the day and the text.
std::string NameDayLine(std::chrono::sys_days day, std::string_view text);
std::string NameDayLine(const DatedEntry& entry);

}  // namespace talvani
