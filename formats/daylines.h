#pragma once

#include "formats/linefeast.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// A line of a day's names as the name-day files give it, and the day as
// feasts.dat names it: MMDD for a fixed line, the movable table's own day
// (-43, +2, 0423/+1, 1226-1231/Sun) for a movable one.
struct LineOfDay {
    std::string Text;
    std::string FeastKey;
    bool operator==(const LineOfDay&) const = default;
};

// The names of a line: the text before its "(", blanks at either end dropped.
std::string_view NamesOf(std::string_view text);

// Each name of a line: the comma-separated words before its "(", blanks
// at either end dropped, empty ones left out.
std::vector<std::string_view> EachNameOf(std::string_view text);

// The title of a day: the names of its lines in line order, joined by ", ";
// empty when the day has only feasts.
std::string SummaryOf(const std::vector<LineOfDay>& lines);

}  // namespace talvani
