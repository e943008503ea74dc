#include "names/twelvemonths.h"

#include "formats/yearentries.h"

#include <algorithm>

namespace talvani {

using namespace std::chrono;

std::vector<DatedLine> LinesOfTwelveMonthsFrom(const std::vector<FixedLine>& fixed,
                                               const std::vector<MovableEntry>& movable,
                                               year_month_day first) {
    const std::vector<DatedEntry> movableDays = EntriesOfTwelveMonthsFrom(movable, first);
    const sys_days from = first;
    // The same day a year on, or 1 March after a 29 February.
    const sys_days until = sys_days(year_month_day(first.year() + years(1), first.month(), day(1))) +
                           (first.day() - day(1));
    std::vector<DatedLine> lines;
    for (const year y : {first.year(), first.year() + years(1)})
        for (const FixedLine& line : fixed) {
            const year_month_day date = y / line.Date;
            if (date.ok() && sys_days(date) >= from && sys_days(date) < until)
                lines.push_back({sys_days(date), line.Text});
        }
    for (const DatedEntry& entry : movableDays)
        lines.push_back({entry.Day, entry.Entry->Text});
    std::stable_sort(lines.begin(), lines.end(), [](const DatedLine& a, const DatedLine& b) { return a.Day < b.Day; });
    return lines;
}

}  // namespace talvani
