#pragma once

#include "names/nameindex.h"
#include "platform/core/datetime.h"

#include <string>

// The weekday and date in the words of the user's locale.
inline constexpr char WeekdayPattern[] = "dddd d mmmm";

// A line of the output, in UTF-8 without its line end: the date as
// YYYY-MM-DD, two blanks, the weekday and date, two blanks, the calendar
// line of the day.
std::string WhenLine(const NameDay& day, const FormatSettings& names = DefaultFormatSettings());
