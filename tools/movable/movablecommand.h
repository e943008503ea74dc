#pragma once

#include "base/commandline.h"
#include "base/translate.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace talvani {

inline constexpr const char* MovableUsage = TrLater(
    "Usage: talvani-movable [--table FILE [--fallback]] [YEAR | --from YYYY-MM-DD]  (prints the movable "
    "name days of YEAR, by default this year, or of the twelve months from a day, as name-day file lines)\n"
    "       talvani-movable [--table FILE [--fallback]] [--commonest FILE] [--from YYYY-MM-DD] --join NAMEDAYS "
    "--output FILE  (writes NAMEDAYS with the lines of the twelve months from today, or that day, merged "
    "in, the commonest names of each day first, to FILE)\n"
    "       --fallback: when the --table FILE cannot be used, the installed table stands in, and the "
    "joined file's first line says so");

// What the arguments ask for.
struct MovableCommand : CommonCommand {
    std::string Table;  // empty: the installed table
    bool Fallback = false;  // the installed table stands in for a Table that cannot be used
    std::string Commonest;  // the calendar names commonest first; empty: the installed list
    std::optional<std::chrono::year> Year;
    std::optional<std::chrono::year_month_day> From;
    std::string Join;    // the name-day file to put after the lines; empty: print them
    std::string Output;  // where the joined file goes
};

// Reads the arguments that follow the program name.
MovableCommand ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace talvani
