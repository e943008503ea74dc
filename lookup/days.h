#pragma once

#include "platform/core/datetime.h"

#include <QString>
#include <cstdint>

namespace talvani {

// The text above each day's list.
inline constexpr char DateLinePattern[] = "dddd, dd mmm yyyy ";

// Month and day of a date; entries of the name-day file match on these,
// whatever the year.
struct MonthDay {
    uint16_t Month = 0;
    uint16_t Day = 0;
    bool operator==(const MonthDay&) const = default;
};

struct DayLine {
    QString DateLine;
    MonthDay Pair;
};

struct TodayAndTomorrow {
    DayLine Simera;
    DayLine Aurio;
};

// Today and tomorrow from a single reading of the clock, so that both
// date lines and both pairs always name the same two days.
TodayAndTomorrow ReadTodayAndTomorrow(const Clock& clock,
                                      const FormatSettings& names = DefaultFormatSettings());

}  // namespace talvani
