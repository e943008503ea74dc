#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace talvani {

// Offsets reach from the start of the Triodion to the end of the
// Pentecostarion with room to spare, and never out of Easter's year.
inline constexpr int MaxOffset = 80;

// One line of the movable table: a day counted from Orthodox Easter and
// the text shown on it.
struct MovableEntry {
    int Offset = 0;  // days after Easter Sunday; negative before it
    // A feast with a fixed date that may not come before Easter+Offset:
    // it is kept on this date unless Easter+Offset is later, then moved
    // there (St George: 23 April, or Easter Monday at the earliest).
    std::optional<std::chrono::month_day> Date;
    std::string Text;
    size_t Line = 0;  // in the table, from 1
    // A feast kept on a Sunday counted from a fixed date: the Sunday from
    // Date to SundayUntil, or Date itself when none of those days is a
    // Sunday (the Sunday after Christmas: 26 to 31 December, or the 26th).
    // Offset is unused then.
    std::optional<std::chrono::month_day> SundayUntil;
    bool operator==(const MovableEntry&) const = default;
};

// The day of the entry in the year of the given Easter.
std::chrono::sys_days DayOf(const MovableEntry& entry, std::chrono::sys_days easter);

// What one line of the table holds.
struct TableLine {
    std::optional<MovableEntry> Entry;  // empty for a comment or blank line, or on error
    std::string Error;                  // what is wrong with the line; empty when nothing
};

// Reads a line of the table, without its line end.
TableLine ParseTableLine(std::string_view line, size_t number);

}  // namespace talvani
