#include "formats/yearentries.h"

#include "formats/daylines.h"
#include "formats/easter.h"
#include "formats/linefeast.h"

#include <unicode/dtfmtsym.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace talvani {

using namespace std::chrono;

namespace {

struct Span {
    sys_days From;
    sys_days Until;  // the first day after it
};

Span TwelveMonthsFrom(year_month_day first) {
    // The same day a year on, or 1 March after a 29 February.
    return {first, sys_days(year_month_day(first.year() + years(1), first.month(), day(1))) + (first.day() - day(1))};
}

Span WholeYear(year y) {
    return {sys_days(y / January / 1), sys_days((y + years(1)) / January / 1)};
}

void AddYear(const std::vector<MovableEntry>& table, year y, sys_days from, sys_days until,
             std::vector<DatedEntry>& entries) {
    const sys_days easter = OrthodoxEaster(y);
    for (const MovableEntry& entry : table) {
        const sys_days day = DayOf(entry, easter);
        if (day >= from && day < until)
            entries.push_back({day, &entry});
    }
}

std::vector<DatedEntry> InDateOrder(std::vector<DatedEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DatedEntry& a, const DatedEntry& b) { return a.Day < b.Day; });
    return entries;
}

// The Greek months in the genitive, as dates write them (3 Μαΐου),
// whatever the user's locale: the line is Greek. Read once, for a table
// may move many lines.
const std::array<std::string, 12>& GreekMonths() {
    static const std::array<std::string, 12> months = [] {
        std::array<std::string, 12> names;
        UErrorCode status = U_ZERO_ERROR;
        const icu::DateFormatSymbols symbols(icu::Locale("el"), status);
        int32_t count = 0;
        const icu::UnicodeString* found =
            U_SUCCESS(status) ? symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE)
                              : nullptr;
        for (int32_t m = 0; m < 12; ++m) {
            if (found != nullptr && m < count)
                found[m].toUTF8String(names[static_cast<size_t>(m)]);
            else
                names[static_cast<size_t>(m)] = std::to_string(m + 1);
        }
        return names;
    }();
    return months;
}

// One line a fixed date and the day its lines moved to.
void AddMovedYear(const std::vector<MovableEntry>& table, year y, Span span, std::vector<DatedLine>& lines) {
    struct Move {
        sys_days From;
        sys_days To;
        const MovableEntry* Teller;
    };
    const sys_days easter = OrthodoxEaster(y);
    std::vector<Move> moves;
    std::map<std::pair<sys_days, sys_days>, size_t> known;  // the place in moves of each
    for (const MovableEntry& entry : table) {
        if (!entry.Date || entry.SundayUntil)
            continue;
        const sys_days fixed(y / *entry.Date);
        const sys_days movedTo = DayOf(entry, easter);
        if (movedTo == fixed || fixed < span.From || fixed >= span.Until)
            continue;
        const auto [place, added] = known.try_emplace({fixed, movedTo}, moves.size());
        if (added)
            moves.push_back({fixed, movedTo, &entry});
        else if (Move& same = moves[place->second]; FeastOf(same.Teller->Text).empty() && !FeastOf(entry.Text).empty())
            same.Teller = &entry;
    }
    for (const Move& move : moves)
        if (std::string text = MovedFeastLine(*move.Teller, move.To); !text.empty())
            lines.push_back({move.From, std::move(text)});
}

std::vector<DatedLine> InDateOrder(std::vector<DatedLine> lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const DatedLine& a, const DatedLine& b) { return a.Day < b.Day; });
    return lines;
}

}  // namespace

std::vector<DatedEntry> EntriesOfYear(const std::vector<MovableEntry>& table, year y) {
    std::vector<DatedEntry> entries;
    const Span span = WholeYear(y);
    AddYear(table, y, span.From, span.Until, entries);
    return InDateOrder(std::move(entries));
}

std::vector<DatedEntry> EntriesOfTwelveMonthsFrom(const std::vector<MovableEntry>& table, year_month_day first) {
    const Span span = TwelveMonthsFrom(first);
    std::vector<DatedEntry> entries;
    AddYear(table, first.year(), span.From, span.Until, entries);
    AddYear(table, first.year() + years(1), span.From, span.Until, entries);
    return InDateOrder(std::move(entries));
}

std::string MovedFeastLine(const MovableEntry& entry, sys_days movedTo) {
    std::string_view told = FeastOf(entry.Text);
    if (told.empty())
        told = NamesOf(entry.Text);
    if (told.empty())
        return {};
    const year_month_day date(movedTo);
    return "(" + std::string(told) + ": φέτος " + std::to_string(static_cast<unsigned>(date.day())) + " " +
           GreekMonths().at(static_cast<unsigned>(date.month()) - 1) + ")";
}

std::vector<DatedLine> MovedFeastsOfYear(const std::vector<MovableEntry>& table, year y) {
    std::vector<DatedLine> lines;
    AddMovedYear(table, y, WholeYear(y), lines);
    return InDateOrder(std::move(lines));
}

std::vector<DatedLine> MovedFeastsOfTwelveMonthsFrom(const std::vector<MovableEntry>& table, year_month_day first) {
    const Span span = TwelveMonthsFrom(first);
    std::vector<DatedLine> lines;
    AddMovedYear(table, first.year(), span, lines);
    AddMovedYear(table, first.year() + years(1), span, lines);
    return InDateOrder(std::move(lines));
}

std::string NameDayLine(sys_days day, std::string_view text) {
    const year_month_day date(day);
    const auto twoDigits = [](unsigned n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; };
    return twoDigits(static_cast<unsigned>(date.month())) + twoDigits(static_cast<unsigned>(date.day())) +
           std::string(text);
}

std::string NameDayLine(const DatedEntry& entry) {
    return NameDayLine(entry.Day, entry.Entry->Text);
}

}  // namespace talvani
