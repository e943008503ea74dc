#pragma once

#include "platform/core/datetime.h"

#include <chrono>
#include <string>

namespace talvani {

// The weekday and date in the words of the user's locale.
inline constexpr char WeekdayPattern[] = "dddd d mmmm";

// The weekday and date of a day, as WeekdayPattern writes it, in UTF-8.
std::string WeekdayAndDate(std::chrono::sys_days day, const FormatSettings& names = DefaultFormatSettings());

// A day as YYYY-MM-DD.
std::string IsoDateOf(std::chrono::sys_days day);

}  // namespace talvani
