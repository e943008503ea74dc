#include "platform/core/weekdaydate.h"

namespace talvani {

namespace {

QDate QtDate(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

std::string WeekdayAndDate(std::chrono::sys_days day, const FormatSettings& names) {
    // Noon, which no clock change skips, unlike midnight in some zones.
    const QDateTime value(QtDate(day), QTime(12, 0));
    return FormatDateTime(QString::fromLatin1(WeekdayPattern), value, names).toStdString();
}

std::string IsoDateOf(std::chrono::sys_days day) {
    return QtDate(day).toString(Qt::ISODate).toStdString();
}

}  // namespace talvani
