#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace talvani {

// A line of the name-day file: the day it recurs on every year and its
// text in UTF-8.
struct FixedLine {
    std::chrono::month_day Date;
    std::string Text;
    bool operator==(const FixedLine&) const = default;
};

// What Talvani reads of a name-day file (README.md, "The name-day file"):
// blank lines skipped, a Ctrl-Z at the start of a line ends it, a line
// that is not UTF-8 read as Windows-1253, dates that never come left out.
struct FixedNameDays {
    std::vector<FixedLine> Lines;
    // Where Talvani stops reading, at a month or day that is not a
    // number, as "FILE:LINE: error: message"; empty when it reads on to
    // the end. The lines before it are kept.
    std::string Stop;
};

// Raises FileError (base/fileerror.h) when the file cannot be read.
FixedNameDays ReadFixedNameDays(const std::string& fileName);

}  // namespace talvani
