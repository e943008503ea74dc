#pragma once

#include "names/nameindex.h"
#include "platform/core/weekdaydate.h"

#include <string>

namespace talvani {

// A line of the output, in UTF-8 without its line end: the date as
// YYYY-MM-DD, two blanks, the weekday and date, two blanks, the calendar
// line of the day.
std::string WhenLine(const NameDay& day, const FormatSettings& names = DefaultFormatSettings());

}  // namespace talvani
