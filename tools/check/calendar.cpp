#include "tools/check/calendar.h"
#include "platform/core/translations.h"

#include <QDate>
#include <QLocale>

namespace talvani {

namespace {

// A leap year, for the days every year may have.
constexpr int LeapYear = 2000;

// The month names of the language the messages are in.
QLocale MessagesLocale() {
    // TRANSLATORS: the locale whose month names talvani-check's messages use.
    return QLocale(TrQ("en_US"));
}

}  // namespace

bool IsDayOfYear(int32_t month, int32_t day) {
    return QDate::isValid(LeapYear, month, day);
}

std::vector<MonthDay> DaysOfLeapYear() {
    std::vector<MonthDay> days;
    for (QDate date(LeapYear, 1, 1); date.year() == LeapYear; date = date.addDays(1))
        days.push_back({static_cast<uint16_t>(date.month()), static_cast<uint16_t>(date.day())});
    return days;
}

QString MonthName(int32_t month) {
    return MessagesLocale().monthName(month, QLocale::LongFormat);
}

QString ShortDate(MonthDay day) {
    return QStringLiteral("%1 %2").arg(day.Day).arg(MessagesLocale().monthName(day.Month, QLocale::ShortFormat));
}

}  // namespace talvani
