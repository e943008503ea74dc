#pragma once

#include "base/commandline.h"
#include "base/translate.h"

#include <string>
#include <vector>

namespace talvani {

inline constexpr const char* CheckUsage = TrLater(
    "Usage: talvani-check [--empty-days] [FILE]  (checks a name-day file as Talvani reads it; FILE defaults to "
    "menoli.dat; --empty-days lists the days without an entry, MMDD a line, in place of the report)\n"
    "       talvani-check --movable FILE  (checks a movable table as talvani-movable reads it)");

// What the arguments ask for.
struct CommandLine : CommonCommand {
    bool Movable = false;    // FILE is a movable table
    bool EmptyDays = false;  // the days without an entry in place of the report
    std::string FileName;    // as given: a name is bytes, not always UTF-8
};

// Reads the arguments that follow the program name.
CommandLine ParseArguments(const std::vector<std::string>& arguments);

}  // namespace talvani
