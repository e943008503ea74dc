#pragma once

#include <chrono>

namespace talvani {

// Orthodox Easter Sunday of a year: the Julian computus, as a date of the
// Gregorian calendar. Right for every year from 1583 on, as long as the
// churches keep both calendars as they are.
std::chrono::year_month_day OrthodoxEaster(std::chrono::year year);

}  // namespace talvani
