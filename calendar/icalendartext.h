#pragma once

#include "calendar/calendarevent.h"

#include <chrono>
#include <string>
#include <vector>

namespace talvani {

// The calendar's name as a client lists it.
inline constexpr char CalendarName[] = "Ονομαστικές εορτές";

// The events as an iCalendar file (RFC 5545), written with libical: each
// a whole day, shown as free time, stamped with `stamp`.
std::string ICalendarText(const std::vector<CalendarEvent>& events, std::chrono::sys_seconds stamp);

}  // namespace talvani
