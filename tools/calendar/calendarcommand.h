#pragma once

#include "base/commandline.h"
#include "base/translate.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace talvani {

inline constexpr const char* CalendarUsage = TrLater(
    "Usage: talvani-calendar [--from-year YYYY] [--years N] [--contacts [--remind HH:MM|none]] [--output FILE]\n"
    "  (writes the name days as an iCalendar file: the fixed ones every year, the movable ones for N years\n"
    "  from this year, or from YYYY, 5 unless given; with --contacts also your contacts' name days, with a\n"
    "  reminder at HH:MM the evening before, 18:00 unless given; to standard output, or to FILE)");

// How many years of movable name days unless --years says otherwise, and
// the most it takes.
inline constexpr int DefaultYears = 5;
inline constexpr int MostYears = 100;
// When the reminder comes the evening before, in minutes after midnight.
inline constexpr int DefaultRemindMinute = 18 * 60;

// What the arguments ask for.
struct CalendarCommand : CommonCommand {
    bool Contacts = false;  // the user's contacts' name days too
    std::optional<std::chrono::year> FromYear;  // this year when empty
    int Years = DefaultYears;
    // The minute of the evening before at which a contact's name day is
    // recalled; none for no reminder.
    std::optional<int> RemindMinute = DefaultRemindMinute;
    std::string Output;  // standard output when empty
};

// Reads the arguments that follow the program name.
CalendarCommand ParseCalendarCommand(const std::vector<std::string>& arguments);

// What --remind takes: "HH:MM" (or "H:MM") as minutes after midnight,
// "none" as no reminder.
struct RemindTime {
    bool Valid = false;
    std::optional<int> Minute;  // none for no reminder
};
RemindTime ParseRemind(const std::string& text);

}  // namespace talvani
