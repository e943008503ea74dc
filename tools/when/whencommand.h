#pragma once

#include "base/commandline.h"
#include "base/translate.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace talvani {

inline constexpr const char* WhenUsage = TrLater(
    "Usage: talvani-when [--from YYYY-MM-DD] NAME...  (prints the name days of each NAME in the twelve "
    "months from today, or from that day, in date order: the date, the weekday and date in the language "
    "of your locale, and the calendar line of the day)\n"
    "       talvani-when [--from YYYY-MM-DD] --contacts  (prints each of your contacts with the calendar "
    "names its given name can mean and the next name day, or that none was found)\n"
    "       talvani-when --day [YYYY-MM-DD]  (prints every line of that day, or of today, movable feasts "
    "included, in the order the notice gives them, in the same shape as the name days)");

// What the arguments ask for.
struct WhenCommand : CommonCommand {
    bool Contacts = false;  // the user's contacts in place of names
    bool Day = false;       // the whole of one day in place of names: From, or today
    std::optional<std::chrono::year_month_day> From;
    std::vector<std::string> Names;
};

// Reads the arguments that follow the program name. After "--" every
// argument is a name; with --day the one operand is the day, which stands
// in From.
WhenCommand ParseWhenCommand(const std::vector<std::string>& arguments);

}  // namespace talvani
