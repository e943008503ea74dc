#pragma once

#include "names/nameindex.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace talvani {

// When a person whose name may be any of several calendar names
// celebrates: the days all of them share, so that no greeting comes on
// the day of a name that may not be theirs.

// The days in the index's span on which every one of calendarNames is
// celebrated, in date order, each once with the first name's line; none
// for no names, or when they share no day.
std::vector<NameDay> CommonDays(const NameIndex& index, const std::vector<std::string>& calendarNames);

// The first of the CommonDays.
std::optional<std::chrono::sys_days> NextCommonDay(const NameIndex& index,
                                                   const std::vector<std::string>& calendarNames);

}  // namespace talvani
