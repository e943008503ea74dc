#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace talvani {

// A whole-day event of the calendar file, before it is written.
struct CalendarEvent {
    // Made only from what the event is, so that a newer file imported over
    // an older one updates its events rather than doubling them.
    std::string Uid;
    std::chrono::sys_days Day;  // of a recurring event, its first day in the file
    std::string Rule;           // the RRULE of a recurring event; empty for one day
    // Of a day that stands in for one day of the recurring event of the
    // same Uid: that day.
    std::optional<std::chrono::sys_days> RecurrenceOf;
    std::string Summary;
    std::string Description;  // empty for none
    // A reminder this many minutes before the day starts, with this text.
    std::optional<int> AlarmMinutesBefore;
    std::string AlarmText;

    bool operator==(const CalendarEvent&) const = default;
};

// The most events one calendar holds, so that its file (about 400 bytes
// an event) stays one a calendar program takes in, made in seconds within
// a few hundred megabytes. Many contacts over many years reach it: each
// contact's movable name days make an event a year.
inline constexpr size_t MostEvents = 100'000;

// The years the movable name days are dated in.
struct YearSpan {
    std::chrono::year First;
    int Count = 1;
};

// The rule of a name day recurring every year on that date: 29 February
// only in leap years.
std::string YearlyRule(std::chrono::month_day date);

// The first day from the start of the year `first` with that month and
// day, which must be one that comes (date.ok()): 29 February in the first
// leap year from it.
std::chrono::sys_days FirstDayOf(std::chrono::month_day date, std::chrono::year first);

}  // namespace talvani
