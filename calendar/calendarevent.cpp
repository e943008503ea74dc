#include "calendar/calendarevent.h"

namespace talvani {

using namespace std::chrono;

std::string YearlyRule(month_day date) {
    if (date == February / 29)
        return "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29";
    return "FREQ=YEARLY";
}

sys_days FirstDayOf(month_day date, year first) {
    year y = first;
    while (!(y / date).ok())
        ++y;
    return sys_days(y / date);
}

}  // namespace talvani
