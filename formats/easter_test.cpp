#include "formats/easter.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

struct KnownEaster {
    int Year;
    unsigned Month;
    unsigned Day;
};

// From published church calendars and Easter tables; the Julian calendar
// is 13 days behind from 1900 to 2099, 19 in the 2800s.
constexpr KnownEaster Known[] = {
    {1900, 4, 22}, {1990, 4, 15}, {1994, 5, 1},  {1995, 4, 23}, {2000, 4, 30}, {2001, 4, 15},
    {2010, 4, 4},  {2011, 4, 24}, {2016, 5, 1},  {2021, 5, 2},  {2024, 5, 5},  {2025, 4, 20},
    {2026, 4, 12}, {2027, 5, 2},  {2028, 4, 16}, {2029, 4, 8},  {2030, 4, 28}, {2031, 4, 13},
    {2032, 5, 2},  {2033, 4, 24}, {2034, 4, 9},  {2035, 4, 29}, {2870, 4, 20},
};

TEST(OrthodoxEaster, KnownYears) {
    for (const KnownEaster& known : Known) {
        SCOPED_TRACE(known.Year);
        EXPECT_EQ(OrthodoxEaster(year(known.Year)), year(known.Year) / month(known.Month) / day(known.Day));
    }
}

// Every Easter of the century is a Sunday between 4 April and 8 May.
TEST(OrthodoxEaster, SundayInItsWindowEveryYear) {
    for (int y = 1900; y <= 2099; ++y) {
        SCOPED_TRACE(y);
        const year_month_day easter = OrthodoxEaster(year(y));
        EXPECT_EQ(weekday(sys_days(easter)), Sunday);
        EXPECT_GE(easter, year(y) / April / 4);
        EXPECT_LE(easter, year(y) / May / 8);
    }
}

}  // namespace

}  // namespace talvani
