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
    // The next name day in the user's words (daywording.h): today or
    // tomorrow where it is, weekday and date; for a calendar name the feast
    // of that day, for a contact the calendar name it celebrates then.
    std::string Description;
    // The text means this name or contact itself, not only starts it.
    bool Exact = false;

    bool operator==(const SearchResult&) const = default;
};

// The name days of one result in the twelve months, for showing on request.
struct ComingDates {
    // Short, so that a notification or a window's title bar shows it whole:
    // the calendar name, or the contact's given name.
    std::string Title;
    // The contact's display name, where the title is not all of it; else empty.
    std::string Heading;
    // One a day, worded as a description, with the feast of the day's line.
    std::vector<std::string> Lines;
};

}  // namespace talvani
