#pragma once

#include "platform/core/datetime.h"

#include <QLocale>
#include <chrono>
#include <string>

namespace talvani {

// How the search words a day, in the words of one locale: the weekday and
// date, after the locale's word for today or tomorrow where the day is one
// of them ("Σήμερα, Τρίτη 15 Δεκεμβρίου"), so that a result tells at a
// glance how near its day is.
class DayWording {
public:
    explicit DayWording(const QLocale& locale);

    // `today` as the caller knows it, so that the wording never reads the clock.
    std::string Of(std::chrono::sys_days day, std::chrono::sys_days today) const;

private:
    FormatSettings names_;
    std::string todayWord_;
    std::string tomorrowWord_;
};

// The wording of the user's regional settings (LC_ALL, LC_TIME, LANG), made once.
const DayWording& DefaultDayWording();

}  // namespace talvani
