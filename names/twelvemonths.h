#pragma once

#include "formats/movableentry.h"
#include "formats/fixednamedays.h"
#include "formats/yearentries.h"

#include <chrono>
#include <string>
#include <vector>

namespace talvani {

// The lines of the twelve months from the given day on, as talvani-movable
// counts them (movable/yearentries.h): the fixed lines on each of their
// days in that span, 29 February only where the year has one, and the
// movable entries on the days of their own year's Easter. In date order;
// on one day the fixed lines first, each in the order of its file.
std::vector<DatedLine> LinesOfTwelveMonthsFrom(const std::vector<FixedLine>& fixed,
                                               const std::vector<MovableEntry>& movable,
                                               std::chrono::year_month_day first);

}  // namespace talvani
