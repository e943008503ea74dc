#pragma once

#include "names/nameindex.h"
#include "platform/core/weekdaydate.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace talvani {

// A line of the output, in UTF-8 without its line end: the date as
// YYYY-MM-DD, two blanks, the weekday and date, two blanks, the calendar
// line of the day.
std::string WhenLine(const NameDay& day, const FormatSettings& names = DefaultFormatSettings());

// The feasts that stand alone on their own lines of a day, in the order the
// notice lists them.
using FeastsOfDay = std::function<std::vector<std::string>(std::chrono::sys_days)>;

// The lines that answer a name, each with its line end: a line for each
// of its days in the order given, and after the first run of lines of a
// day that day's feasts on lines of their own, once, so that the day is
// seen for what it is (Christmas beside the names of Χρήστος).
std::string AnswerLines(const std::vector<NameDay>& days, const FeastsOfDay& feastsOf,
                        const FormatSettings& names = DefaultFormatSettings());

// A name as given and the lines that answer it; none when it was not found.
struct Answer {
    std::string Name;
    std::string Lines;
};

// The output for the names given, in their order. One name's lines stand
// as they are; of several, each name's lines follow a heading of the name
// as given ("Κατερίνα:"), a blank line between one name's and the next,
// and a name that was not found, which a message tells of, has none.
std::string AnswersText(const std::vector<Answer>& answers);

}  // namespace talvani
