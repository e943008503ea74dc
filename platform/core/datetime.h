#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace talvani {

// The local clock; a parameter wherever the program reads it.
using Clock = std::function<QDateTime()>;
QDateTime Now();

QDateTime IncDay(const QDateTime& value, int days = 1);
void DecodeDate(const QDateTime& value, uint16_t& year, uint16_t& month, uint16_t& day);

// Weekday and month names for date formatting, indexed from Monday = 1
// and January = 1 (slot 0 unused).
struct FormatSettings {
    std::array<QString, 8> ShortDayNames;
    std::array<QString, 8> LongDayNames;
    std::array<QString, 13> ShortMonthNames;
    std::array<QString, 13> LongMonthNames;

    // A name by its number and form; empty where there is none.
    using NameLookup = std::function<QString(int number, QLocale::FormatType form)>;

    // Names from a locale; English where it has none.
    static FormatSettings FromLocale(const QLocale& locale);
    static FormatSettings FromNames(const NameLookup& dayName, const NameLookup& monthName);
};

// The names of the user's regional settings (LC_ALL, LC_TIME, LANG), read once.
const FormatSettings& DefaultFormatSettings();

// Formats a date with the pattern letters d, dd, ddd, dddd, m, mm, mmm,
// mmmm, yy and yyyy; every other character stands for itself.
QString FormatDateTime(const QString& pattern, const QDateTime& value,
                       const FormatSettings& names = DefaultFormatSettings());

}  // namespace talvani
