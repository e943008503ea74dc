#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

inline constexpr char Usage[] =
    "Usage: talvani-movable [--table FILE] [YEAR | --from YYYY-MM-DD]  (prints the movable name days of "
    "YEAR, by default this year, or of the twelve months from a day, as name-day file lines)\n"
    "       talvani-movable [--table FILE] [--from YYYY-MM-DD] --join NAMEDAYS --output FILE  (writes "
    "the lines of the twelve months from today, or that day, followed by NAMEDAYS, to FILE)";

// What the arguments ask for.
struct MovableCommand {
    bool Help = false;
    std::string Table;  // empty: the installed table
    std::optional<std::chrono::year> Year;
    std::optional<std::chrono::year_month_day> From;
    std::string Join;    // the name-day file to put after the lines; empty: print them
    std::string Output;  // where the joined file goes
    std::string Error;  // what is wrong with the arguments; empty when nothing
};

// Reads the arguments that follow the program name.
MovableCommand ParseCommandLine(const std::vector<std::string>& arguments);
