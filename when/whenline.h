#pragma once

#include "names/nameindex.h"
#include "platform/core/datetime.h"

#include <chrono>
#include <string>

// The weekday and date in the words of the user's locale.
inline constexpr char WeekdayPattern[] = "dddd d mmmm";

// The weekday and date of a day, as WeekdayPattern writes it.
std::string WeekdayAndDate(std::chrono::sys_days day, const FormatSettings& names = DefaultFormatSettings());

// A line of the output, in UTF-8 without its line end: the date as
// YYYY-MM-DD, two blanks, the weekday and date, two blanks, the calendar
// line of the day.
std::string WhenLine(const NameDay& day, const FormatSettings& names = DefaultFormatSettings());
