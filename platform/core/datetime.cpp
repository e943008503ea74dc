#include "platform/core/datetime.h"

namespace talvani {

namespace {

const std::array<const char*, 8> EnglishShortDays = {
    "", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const std::array<const char*, 8> EnglishLongDays = {
    "", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const std::array<const char*, 13> EnglishShortMonths = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 13> EnglishLongMonths = {
    "", "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December"};

QString OrEnglish(const QString& name, const char* english) {
    return name.isEmpty() ? QString::fromLatin1(english) : name;
}

QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

QDateTime Now() {
    return QDateTime::currentDateTime();
}

QDateTime IncDay(const QDateTime& value, int days) {
    return value.addDays(days);
}

void DecodeDate(const QDateTime& value, uint16_t& year, uint16_t& month, uint16_t& day) {
    const QDate date = value.date();
    year = static_cast<uint16_t>(date.year());
    month = static_cast<uint16_t>(date.month());
    day = static_cast<uint16_t>(date.day());
}

FormatSettings FormatSettings::FromLocale(const QLocale& locale) {
    return FromNames([&](int d, QLocale::FormatType form) { return locale.dayName(d, form); },
                     [&](int m, QLocale::FormatType form) { return locale.monthName(m, form); });
}

FormatSettings FormatSettings::FromNames(const NameLookup& dayName, const NameLookup& monthName) {
    FormatSettings names;
    for (int d = 1; d <= 7; ++d) {
        names.ShortDayNames[d] = OrEnglish(dayName(d, QLocale::ShortFormat), EnglishShortDays[d]);
        names.LongDayNames[d] = OrEnglish(dayName(d, QLocale::LongFormat), EnglishLongDays[d]);
    }
    for (int m = 1; m <= 12; ++m) {
        names.ShortMonthNames[m] = OrEnglish(monthName(m, QLocale::ShortFormat), EnglishShortMonths[m]);
        names.LongMonthNames[m] = OrEnglish(monthName(m, QLocale::LongFormat), EnglishLongMonths[m]);
    }
    return names;
}

const FormatSettings& DefaultFormatSettings() {
    static const FormatSettings names = FormatSettings::FromLocale(QLocale::system());
    return names;
}

QString FormatDateTime(const QString& pattern, const QDateTime& value, const FormatSettings& names) {
    const QDate date = value.date();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i).toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == c)
            ++run;
        if (c == u'd') {
            const qsizetype n = std::min<qsizetype>(run, 4);
            if (n == 1) out += QString::number(date.day());
            else if (n == 2) out += TwoDigits(date.day());
            else if (n == 3) out += names.ShortDayNames[date.dayOfWeek()];
            else out += names.LongDayNames[date.dayOfWeek()];
            run = n;
        } else if (c == u'm') {
            const qsizetype n = std::min<qsizetype>(run, 4);
            if (n == 1) out += QString::number(date.month());
            else if (n == 2) out += TwoDigits(date.month());
            else if (n == 3) out += names.ShortMonthNames[date.month()];
            else out += names.LongMonthNames[date.month()];
            run = n;
        } else if (c == u'y') {
            if (run <= 2) out += TwoDigits(date.year());
            else out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else {
            out += pattern.at(i);
            run = 1;
        }
        i += run;
    }
    return out;
}

}  // namespace talvani
