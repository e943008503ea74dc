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

// A line of text on its day.
struct DatedLine {
    std::chrono::sys_days Day;
    std::string Text;
};

// The entries on their days of the year, in date order, entries of one day
// in table order.
std::vector<DatedEntry> EntriesOfYear(const std::vector<MovableEntry>& table, std::chrono::year year);

// The entries on their days of the twelve months from the given day on:
// each day of them takes the entries of its own year, so that on
// 31 December the entries of 1 January are the next year's.
std::vector<DatedEntry> EntriesOfTwelveMonthsFrom(const std::vector<MovableEntry>& table,
                                                  std::chrono::year_month_day first);

// What stands on a fixed feast's own date in a year that moves it, so
// that the day does not go blank: "(Αγίου Γεωργίου: φέτος 3 Μαΐου)", the
// feast of the line (or its names, where it has no feast) and the day it
// moved to, in Greek.
std::string MovedFeastLine(const MovableEntry& entry, std::chrono::sys_days movedTo);

// Those lines on their days, for the entries with a fixed date that move
// from it: of one year, and of the twelve months from the given day, as
// for the entries themselves. In date order; one line for the lines of a
// table that move together from one date to one day, told by the first
// of them that has a feast.
std::vector<DatedLine> MovedFeastsOfYear(const std::vector<MovableEntry>& table, std::chrono::year year);
std::vector<DatedLine> MovedFeastsOfTwelveMonthsFrom(const std::vector<MovableEntry>& table,
                                                     std::chrono::year_month_day first);

// A line of the name-day file: MMDD of the day and the text.
std::string NameDayLine(std::chrono::sys_days day, std::string_view text);
std::string NameDayLine(const DatedEntry& entry);

}  // namespace talvani
