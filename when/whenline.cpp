#include "when/whenline.h"

std::string WhenLine(const NameDay& day, const FormatSettings& names) {
    const std::chrono::year_month_day date(day.Day);
    const QDate qdate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                      static_cast<int>(static_cast<unsigned>(date.day())));
    // Noon, which no clock change skips, unlike midnight in some zones.
    const QDateTime value(qdate, QTime(12, 0));
    const QString text = qdate.toString(Qt::ISODate) + QStringLiteral("  ") +
                         FormatDateTime(QString::fromLatin1(WeekdayPattern), value, names) + QStringLiteral("  ");
    return text.toStdString() + day.Line;
}
