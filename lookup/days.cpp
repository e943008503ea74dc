/*
 * Turns one clock reading into date lines and month-day pairs for today and tomorrow, tomorrow
 * coming from IncDay.
 */
#include "lookup/days.h"

namespace talvani {

namespace {

DayLine DayLineOf(const QDateTime& value, const FormatSettings& names) {
    DayLine line;
    line.DateLine = FormatDateTime(QString::fromLatin1(DateLinePattern), value, names);
    // DecodeDate also gives the year, which a pair leaves out.
    uint16_t year = 0;
    DecodeDate(value, year, line.Pair.Month, line.Pair.Day);
    return line;
}

}  // namespace

TodayAndTomorrow ReadTodayAndTomorrow(const Clock& clock, const FormatSettings& names) {
    const QDateTime today = clock();
    return {DayLineOf(today, names), DayLineOf(IncDay(today, 1), names)};
}

}  // namespace talvani
