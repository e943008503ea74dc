#pragma once

#include "calendar/calendarevent.h"
#include "formats/feasttable.h"
#include "formats/commonness.h"
#include "formats/movableentry.h"
#include "formats/fixednamedays.h"

#include <vector>

namespace talvani {

// The events of the name days: each date of the name-day file that has
// names recurs every year; each day of the span's years with movable
// names is an event of that day, or, on a date that recurs, stands in for
// that year's day of it, the lines of both joined as the notice joins them
// (movable/joining.h). Titled with the day's names, described with its
// feasts (feasts.dat in full); a day with only feasts has no event.
std::vector<CalendarEvent> NameDayEvents(const std::vector<FixedLine>& fixed,
                                         const std::vector<MovableEntry>& movable,
                                         const Commonness& commonness, const FeastTable& feasts, YearSpan span);

// The lines of name-day files with their days as feasts.dat names them.
std::vector<LineOfDay> DayLinesOf(const std::vector<FixedLine>& fixed, const std::vector<MovableEntry>& movable);

// The day of an entry as the movable table writes it: -43, +2, 0, 0423/+1,
// 1226-1231/Sun.
std::string FeastKeyOf(const MovableEntry& entry);

}  // namespace talvani
