#include "calendar/namedayevents.h"

#include "calendar/eventuids.h"
#include "formats/joining.h"
#include "formats/yearentries.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace talvani {

using namespace std::chrono;

namespace {

using FixedDays = std::map<month_day, std::vector<LineOfDay>>;

FixedDays FixedDaysOf(const std::vector<FixedLine>& fixed) {
    FixedDays days;
    for (const FixedLine& line : fixed)
        if (line.Date.ok())
            days[line.Date].push_back({line.Text, MonthDayText(line.Date)});
    return days;
}

// One day's fixed and movable lines in the order the notice gives them.
std::vector<LineOfDay> JoinedLines(const std::vector<DatedEntry>& movable, const std::vector<LineOfDay>& fixed,
                                 const Commonness& commonness) {
    std::string fixedFile;
    for (const LineOfDay& line : fixed)
        fixedFile += line.FeastKey + line.Text + '\n';
    const std::string joined = JoinedNameDays(movable, fixedFile, commonness);

    std::vector<bool> placed(movable.size(), false);
    std::vector<LineOfDay> lines;
    for (size_t start = 0; start < joined.size();) {
        const size_t end = std::min(joined.find('\n', start), joined.size());
        const std::string text = joined.substr(start + 4, end - start - 4);
        start = end + 1;
        LineOfDay line{text, fixed.empty() ? std::string() : fixed.front().FeastKey};
        for (size_t i = 0; i < movable.size(); ++i)
            if (!placed[i] && movable[i].Entry->Text == text) {
                placed[i] = true;
                line.FeastKey = FeastKeyOf(*movable[i].Entry);
                break;
            }
        lines.push_back(std::move(line));
    }
    return lines;
}

CalendarEvent DayEvent(std::string uid, sys_days day, const std::vector<LineOfDay>& lines, const FeastTable& feasts) {
    CalendarEvent event;
    event.Uid = std::move(uid);
    event.Day = day;
    event.Summary = SummaryOf(lines);
    event.Description = feasts.DescriptionOf(lines);
    return event;
}

}  // namespace

std::string FeastKeyOf(const MovableEntry& entry) {
    if (entry.SundayUntil)
        return MonthDayText(*entry.Date) + "-" + MonthDayText(*entry.SundayUntil) + "/Sun";
    const std::string offset = (entry.Offset > 0 ? "+" : "") + std::to_string(entry.Offset);
    return entry.Date ? MonthDayText(*entry.Date) + "/" + offset : offset;
}

std::vector<LineOfDay> DayLinesOf(const std::vector<FixedLine>& fixed, const std::vector<MovableEntry>& movable) {
    std::vector<LineOfDay> lines;
    lines.reserve(fixed.size() + movable.size());
    for (const FixedLine& line : fixed)
        lines.push_back({line.Text, MonthDayText(line.Date)});
    for (const MovableEntry& entry : movable)
        lines.push_back({entry.Text, FeastKeyOf(entry)});
    return lines;
}

std::vector<CalendarEvent> NameDayEvents(const std::vector<FixedLine>& fixed, const std::vector<MovableEntry>& movable,
                                         const Commonness& commonness, const FeastTable& feasts, YearSpan span) {
    const FixedDays fixedDays = FixedDaysOf(fixed);
    std::vector<CalendarEvent> events;
    std::map<month_day, std::string> recurring;  // the dates with an event every year, and its UID
    for (const auto& [date, lines] : fixedDays) {
        CalendarEvent event = DayEvent(FixedDayUid(date), FirstDayOf(date, span.First), lines, feasts);
        if (event.Summary.empty())
            continue;
        event.Rule = YearlyRule(date);
        recurring[date] = event.Uid;
        events.push_back(std::move(event));
    }

    for (int i = 0; i < span.Count; ++i) {
        const std::vector<DatedEntry> entries = EntriesOfYear(movable, span.First + years(i));
        for (auto from = entries.begin(); from != entries.end();) {
            const auto to = std::find_if(from, entries.end(), [&](const DatedEntry& e) { return e.Day != from->Day; });
            const std::vector<DatedEntry> ofDay(from, to);
            const sys_days day = from->Day;
            from = to;
            const year_month_day date(day);
            const month_day monthDay = date.month() / date.day();
            const auto fixedOfDay = fixedDays.find(monthDay);
            const std::vector<LineOfDay> lines =
                JoinedLines(ofDay, fixedOfDay == fixedDays.end() ? std::vector<LineOfDay>() : fixedOfDay->second,
                            commonness);
            if (const auto uid = recurring.find(monthDay); uid != recurring.end()) {
                CalendarEvent event = DayEvent(uid->second, day, lines, feasts);
                event.RecurrenceOf = day;
                events.push_back(std::move(event));
            } else if (CalendarEvent event = DayEvent(DatedDayUid(day), day, lines, feasts); !event.Summary.empty()) {
                events.push_back(std::move(event));
            }
        }
    }
    return events;
}

}  // namespace talvani
