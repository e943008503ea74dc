/*
 * Table-driven test of ReadTodayAndTomorrow: each case fixes the clock and a locale for the names,
 * and expects the date lines and pairs of both days, across a year end, leap and common
 * Februaries, a year below 1000, and Greek and C locales.
 */
#include "lookup/days.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct DayCase {
    const char* name;
    const char* locale;
    QDateTime now;
    const char* simeraLine;
    MonthDay simera;
    const char* aurioLine;
    MonthDay aurio;
};

// Noon by default keeps a case away from either midnight; the cases at the edges of a day pass
// their own time.
QDateTime At(int y, int m, int d, int hh = 12, int mm = 0) {
    return QDateTime(QDate(y, m, d), QTime(hh, mm));
}

// NewYearsEve at 23:59 on 31 December 2026 expects Friday, 01 Jan 2027 and {1, 1} for tomorrow, so
// the year carries over; FourDigitYear expects yyyy to pad 999 to 0999.
const DayCase DayCases[] = {
    {"MondayFifthOfDecember", "en_US", At(2022, 12, 5),
     "Monday, 05 Dec 2022 ", {12, 5}, "Tuesday, 06 Dec 2022 ", {12, 6}},
    {"NewYearsEve", "en_US", At(2026, 12, 31, 23, 59),
     "Thursday, 31 Dec 2026 ", {12, 31}, "Friday, 01 Jan 2027 ", {1, 1}},
    {"LeapYearFebruary", "en_US", At(2024, 2, 28),
     "Wednesday, 28 Feb 2024 ", {2, 28}, "Thursday, 29 Feb 2024 ", {2, 29}},
    {"CommonYearFebruary", "en_US", At(2023, 2, 28),
     "Tuesday, 28 Feb 2023 ", {2, 28}, "Wednesday, 01 Mar 2023 ", {3, 1}},
    {"LeapDayItself", "en_US", At(2024, 2, 29, 0, 0),
     "Thursday, 29 Feb 2024 ", {2, 29}, "Friday, 01 Mar 2024 ", {3, 1}},
    {"FourDigitYear", "en_US", At(999, 1, 1),
     "Tuesday, 01 Jan 0999 ", {1, 1}, "Wednesday, 02 Jan 0999 ", {1, 2}},
    {"GreekNames", "el_GR", At(2026, 12, 15),
     "Τρίτη, 15 Δεκ 2026 ", {12, 15}, "Τετάρτη, 16 Δεκ 2026 ", {12, 16}},
    {"GreekMay", "el_GR", At(2026, 5, 21),
     "Πέμπτη, 21 Μαΐ 2026 ", {5, 21}, "Παρασκευή, 22 Μαΐ 2026 ", {5, 22}},
    {"NoNamesGiveEnglish", "C", At(2026, 8, 14),
     "Friday, 14 Aug 2026 ", {8, 14}, "Saturday, 15 Aug 2026 ", {8, 15}},
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class DayTable : public testing::TestWithParam<DayCase> {};

TEST_P(DayTable, DateLinesAndPairs) {
    const DayCase& c = GetParam();
    const FormatSettings names = FormatSettings::FromLocale(QLocale(QString::fromLatin1(c.locale)));
    // Counting the calls checks that both days come from a single clock reading.
    int readings = 0;
    const Clock clock = [&] { ++readings; return c.now; };

    const TodayAndTomorrow days = ReadTodayAndTomorrow(clock, names);

    EXPECT_EQ(readings, 1);
    EXPECT_EQ(days.Simera.DateLine, QString::fromUtf8(c.simeraLine));
    EXPECT_EQ(days.Simera.Pair, c.simera);
    EXPECT_EQ(days.Aurio.DateLine, QString::fromUtf8(c.aurioLine));
    EXPECT_EQ(days.Aurio.Pair, c.aurio);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayTable, testing::ValuesIn(DayCases),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

}  // namespace talvani
