#include "calendar/contactevents.h"

#include "calendar/eventuids.h"
#include "formats/yearentries.h"
#include "names/commondays.h"
#include "names/givennames.h"
#include "names/nameindex.h"

#include <algorithm>
#include <set>

namespace talvani {

using namespace std::chrono;

namespace {

constexpr int MinutesADay = 24 * 60;
// A leap year, so that the lines of 29 February are dated too.
constexpr year AnyLeapYear{2000};

std::vector<DatedLine> FixedLinesOfYear(const std::vector<FixedLine>& fixed, year y) {
    std::vector<DatedLine> lines;
    for (const FixedLine& line : fixed)
        if (const year_month_day date = y / line.Date; date.ok())
            lines.push_back({sys_days(date), line.Text});
    return lines;
}

std::vector<DatedLine> LinesOfSpan(const NameFiles& files, YearSpan span) {
    std::vector<DatedLine> lines;
    for (int i = 0; i < span.Count; ++i) {
        const year y = span.First + years(i);
        const std::vector<DatedLine> fixed = FixedLinesOfYear(files.Fixed, y);
        lines.insert(lines.end(), fixed.begin(), fixed.end());
        for (const DatedEntry& entry : EntriesOfYear(files.Movable, y))
            lines.push_back({entry.Day, entry.Entry->Text});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const DatedLine& a, const DatedLine& b) { return a.Day < b.Day; });
    return lines;
}

month_day MonthDayOf(sys_days day) {
    const year_month_day date(day);
    return date.month() / date.day();
}

}  // namespace

std::vector<CalendarEvent> ContactEvents(const std::vector<Contact>& contacts, const NameFiles& files, YearSpan span,
                                         Reminder reminder, size_t most) {
    std::vector<CalendarEvent> events;
    if (contacts.empty())
        return events;
    const NameIndex everyDay(LinesOfSpan(files, span), files.Names, files.UserNames);
    const NameIndex fixedDays(FixedLinesOfYear(files.Fixed, AnyLeapYear), files.Names, files.UserNames);

    std::set<std::string> uids;
    const auto add = [&](const Contact& contact, const std::string& given, std::string uid, sys_days day,
                         std::string rule) {
        if (!uids.insert(uid).second)
            return;
        CalendarEvent event;
        event.Uid = std::move(uid);
        event.Day = day;
        event.Rule = std::move(rule);
        event.Summary = "Γιορτή: " + contact.DisplayName;
        event.Description = given;
        if (reminder.MinuteOfEveningBefore) {
            event.AlarmMinutesBefore = MinutesADay - *reminder.MinuteOfEveningBefore;
            event.AlarmText = "Αύριο γιορτή: " + contact.DisplayName;
        }
        events.push_back(std::move(event));
    };
    for (const Contact& contact : contacts) {
        if (events.size() > most)
            break;
        // Each name of a double given name brings its own days.
        const std::vector<std::string> givenNames = GivenNamesOf(everyDay, contact.GivenName);
        std::set<month_day> recurring;
        for (const std::string& given : givenNames) {
            for (const NameDay& day : CommonDays(fixedDays, everyDay.CalendarNamesOf(given))) {
                const month_day date = MonthDayOf(day.Day);
                recurring.insert(date);
                add(contact, given, ContactUid(contact, date), FirstDayOf(date, span.First), YearlyRule(date));
            }
        }
        for (const std::string& given : givenNames)
            for (const NameDay& day : CommonDays(everyDay, everyDay.CalendarNamesOf(given)))
                if (!recurring.contains(MonthDayOf(day.Day)))
                    add(contact, given, ContactUid(contact, day.Day), day.Day, {});
    }
    return events;
}

}  // namespace talvani
