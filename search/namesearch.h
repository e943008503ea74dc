#pragma once

#include "contacts/contact.h"
#include "names/nameindex.h"
#include "names/spelling.h"
#include "search/daywording.h"
#include "search/daywords.h"
#include "search/searchresult.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// How many calendar names, and how many contacts, one search lists.
inline constexpr size_t MaxResultsOfAKind = 8;
// How many names a day word lists: every name of the busiest day of the
// shipped calendar (11 forms of fewer names), and a bound on a user's file.
inline constexpr size_t MaxDayResults = 20;

// The lines of one day, in the order the notice lists them
// (formats/joining.h).
struct DayLines {
    std::chrono::sys_days Day;
    std::vector<std::string> Lines;
};

// What the day words find: the days they stand for, passed in by whoever
// knows the date, so that the matching never reads the clock.
struct DayWordDays {
    DayLines Today;
    DayLines Tomorrow;
};

// The name days that text typed in the desktop's search may mean: the
// calendar names it stands for or starts, in any spelling the index
// takes, then the contacts whose display name has a word it starts or
// whose calendar names it means. A double given name finds each of its
// names and the contacts who bear both; a contact with one is found by
// either. Only what has a day in the index's span is found. A day word
// (daywords.h) finds that day's names, in the order of its lines, and the
// contacts who celebrate then.
class NameSearch {
public:
    // `contacts` as the login start's cache keeps them, a double given
    // name as a contact for each of its names one after the other; one
    // whose calendar names are not given is looked up by its given name.
    // The days are worded as `wording` words them, from the day words'
    // today on (daywording.h).
    NameSearch(const NameIndex& index, std::vector<Contact> contacts,
               DayWording wording = DefaultDayWording(), const DayWordDays& days = {});
    ~NameSearch();
    NameSearch(const NameSearch&) = delete;
    NameSearch& operator=(const NameSearch&) = delete;

    // The results for the terms (searchquery.h), calendar names first.
    std::vector<SearchResult> Find(const std::vector<std::string>& terms) const;
    // The result an id stands for; none for an id this search never gives.
    std::optional<SearchResult> ResultOf(std::string_view id) const;
    // The days of the result an id stands for, in date order, with a
    // contact's calendar name on each.
    std::optional<ComingDates> DatesOf(std::string_view id) const;

private:
    struct KnownContact {
        Contact Person;
        std::string FoldedName;
        // The calendar names of each name of the given name: two for a
        // double given name (Μαρία-Ελένη).
        std::vector<std::vector<std::string>> CalendarNames;
        bool OnDay[2] = {false, false};  // celebrates today, tomorrow
    };
    // A day of a contact and the calendar names it celebrates then.
    struct ContactDay {
        NameDay Day;
        std::string Whose;
    };

    std::optional<SearchResult> NameResult(const std::string& calendarName, bool exact) const;
    std::optional<SearchResult> ContactResult(const KnownContact& contact, bool exact) const;
    const KnownContact* ContactOf(std::string_view id) const;
    std::string DayText(const NameDay& day, const std::string& whose, bool withFeast) const;
    void AddDayResults(const DayWordMatch& word, std::vector<SearchResult>& results) const;
    std::vector<ContactDay> DaysOf(const KnownContact& contact) const;

    const NameIndex& index_;
    Spelling spelling_;
    std::vector<KnownContact> contacts_;
    DayWording wording_;
    std::chrono::sys_days today_;
    DayWords dayWords_{spelling_};
    std::vector<std::string> dayNames_[2];  // the calendar names of today, of tomorrow
};

}  // namespace talvani
