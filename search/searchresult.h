#pragma once

#include <string>
#include <vector>

namespace talvani {

// One result as the desktop's search lists it.
struct SearchResult {
    // Stable text the search hands back: "name:" and a calendar name, or
    // "contact:" and a contact's display name.
    std::string Id;
    std::string Name;  // the calendar name or the contact's display name
    // The next name day in the user's words: weekday and date, and for a
    // calendar name the feast of that day.
    std::string Description;
    // The text means this name or contact itself, not only starts it.
    bool Exact = false;

    bool operator==(const SearchResult&) const = default;
};

// The name days of one result in the twelve months, for showing on request.
struct ComingDates {
    std::string Title;               // the calendar name or the contact's display name
    std::vector<std::string> Lines;  // one a day, worded as a description
};

}  // namespace talvani
