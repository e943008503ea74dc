#include "search/daywording.h"

#include "platform/core/weekdaydate.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

namespace talvani {

namespace {

// The locale's own word for a day near today, as a line starts with it;
// empty where ICU has none, and the date then stands alone.
std::string NearDayWord(const icu::RelativeDateTimeFormatter& words, UDateDirection direction) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString word;
    words.format(direction, UDAT_ABSOLUTE_DAY, word, status);
    std::string text;
    if (U_SUCCESS(status))
        word.toUTF8String(text);
    return text;
}

}  // namespace

DayWording::DayWording(const QLocale& locale) : names_(FormatSettings::FromLocale(locale)) {
    UErrorCode status = U_ZERO_ERROR;
    // By the same locale as the weekday and month names, never ICU's own default.
    const icu::Locale icuLocale = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    if (U_FAILURE(status))
        return;
    const icu::RelativeDateTimeFormatter words(icuLocale, nullptr, UDAT_STYLE_LONG,
                                               UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    if (U_FAILURE(status))
        return;
    todayWord_ = NearDayWord(words, UDAT_DIRECTION_THIS);
    tomorrowWord_ = NearDayWord(words, UDAT_DIRECTION_NEXT);
}

std::string DayWording::Of(std::chrono::sys_days day, std::chrono::sys_days today) const {
    std::string text = WeekdayAndDate(day, names_);
    if (day == today && !todayWord_.empty())
        return todayWord_ + ", " + text;
    if (day == today + std::chrono::days(1) && !tomorrowWord_.empty())
        return tomorrowWord_ + ", " + text;
    return text;
}

const DayWording& DefaultDayWording() {
    static const DayWording wording(QLocale::system());
    return wording;
}

}  // namespace talvani
