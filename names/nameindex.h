#pragma once

#include "formats/commonness.h"
#include "formats/namestable.h"
#include "names/spelling.h"
#include "names/twelvemonths.h"

#include <chrono>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvani {

// A day on which a calendar name is celebrated, with the line that names it.
struct NameDay {
    std::chrono::sys_days Day;
    std::string Line;
    bool operator==(const NameDay&) const = default;
};

// Whose name day falls when, over a span of name-day lines: which calendar
// names a form of a name can mean, and the days of each.
//
// The names of a line are the comma-separated words before its "(". A
// name the tables know belongs to its calendar name there (Ουρανία on the
// line of Ιορδάνης is her own); any other belongs to the calendar name of
// the line's first name. A form is found whatever its case and accents,
// and a form in Latin letters by how it sounds (names/soundkey.h), or,
// where that finds nothing, as typed by how Greek letters look. Only
// whole keys match, never near ones: a wrong greeting is worse than none,
// so a name with no name day, or a surname in the genitive (Γεωργίου),
// finds nothing.
class NameIndex {
public:
    // `names`: the installed tables, names.dat and latin.dat, where a form
    // may stand on several rows for several calendar names. `userNames`:
    // the user's own names.dat; the rows of a form there replace what the
    // installed tables give it.
    NameIndex(const std::vector<DatedLine>& lines, const std::vector<NameRow>& names,
              const std::vector<NameRow>& userNames = {});

    // The calendar names a form may stand for, as the tables and lines write
    // them; none for a name the index does not know, for empty text and for
    // text that is not UTF-8.
    std::vector<std::string> CalendarNamesOf(std::string_view form) const;
    // The days of a calendar name in the span, in date order.
    std::vector<NameDay> DatesOf(std::string_view calendarName) const;
    // The days of every calendar name a form may stand for, in date order,
    // each day and line once.
    std::vector<NameDay> NameDaysOf(std::string_view form) const;
    // For a form that finds nothing: the calendar names with days in the
    // span whose forms sound near it or share its start, at most `count`:
    // first those that share most of its start (Chris: Χρήστος; Ioannou:
    // Ιωάννης), then the names more widely held by `commonness`, then the
    // nearest; none where nothing is near. Only a suggestion, never a match.
    std::vector<std::string> NearestCalendarNames(std::string_view form, size_t count = 3) const;
    std::vector<std::string> NearestCalendarNames(std::string_view form, const Commonness& commonness,
                                                  size_t count = 3) const;
    // For text typed so far: the calendar names with days in the span that
    // a form starting with it may stand for, at most `count`: text in
    // Latin letters also by how it sounds, Greek only as written. The names the text itself means come first, then
    // those of the shortest forms that it starts, nearest to whole; none
    // for empty text and text that is not UTF-8.
    std::vector<std::string> CalendarNamesStartingWith(std::string_view prefix, size_t count) const;

    // How many forms the index knows (without case and accents), and how
    // many sound keys they make.
    size_t FormCount() const { return byForm_.size(); }
    size_t KeyCount() const { return byKey_.size(); }

private:
    using Names = std::vector<std::string>;

    void AddForm(std::string_view form, const std::string& calendarName);
    void AddForms(const std::vector<NameRow>& names, const std::vector<NameRow>& userNames);
    void AddLines(const std::vector<DatedLine>& lines);
    void AddKeys();
    Names CalendarNamesOnLine(std::string_view name, const std::string& lineName) const;
    void AddNamesStartingWith(const std::vector<std::string>& sorted,
                              const std::unordered_map<std::string, Names>& names, std::string_view prefix,
                              size_t count, Names& found) const;

    Spelling spelling_;
    std::unordered_map<std::string, Names> byForm_;  // by folded form
    std::vector<std::string> formOrder_;             // the folded forms as first met
    std::unordered_map<std::string, Names> byKey_;   // by sound key
    std::vector<std::string> keyOrder_;
    std::vector<std::string> sortedForms_;  // the folded forms, for finding those a text starts
    std::vector<std::string> sortedKeys_;
    size_t longestForm_ = 0;  // in bytes, folded
    std::unordered_map<std::string, std::vector<NameDay>> days_;  // by calendar name
};

}  // namespace talvani
