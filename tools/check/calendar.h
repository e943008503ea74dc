#pragma once

#include "lookup/days.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace talvani {

// Month and day exist in some year; 29 February counts.
bool IsDayOfYear(int32_t month, int32_t day);
// The days of a year that has a 29 February, in calendar order.
std::vector<MonthDay> DaysOfLeapYear();
// "January" for 1.
QString MonthName(int32_t month);
// "5 Jan".
QString ShortDate(MonthDay day);

}  // namespace talvani
