#include "formats/easter.h"

namespace talvani {

using namespace std::chrono;

year_month_day OrthodoxEaster(year y) {
    const int n = static_cast<int>(y);
    // Meeus's Julian algorithm: the paschal full moon from the 19-year
    // cycle, then the Sunday after it.
    const int moon = (19 * (n % 19) + 15) % 30;
    const int sunday = (2 * (n % 4) + 4 * (n % 7) - moon + 34) % 7;
    const int julianMonth = (moon + sunday + 114) / 31;
    const int julianDay = (moon + sunday + 114) % 31 + 1;
    // March to May have the same lengths in both calendars, and the
    // Julian calendar is behind by the century leap days it keeps: 13 days
    // from March 1900 to February 2100.
    const days behind{n / 100 - n / 400 - 2};
    const sys_days julianAsGregorian = year_month_day{y, month(julianMonth), day(julianDay)};
    return julianAsGregorian + behind;
}

}  // namespace talvani
