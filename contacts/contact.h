#pragma once

#include <string>
#include <vector>

namespace talvani {

// One of the user's contacts, as the notice lists it: both names are UTF-8,
// one line each, without control characters, at most MaxNameChars long.
struct Contact {
    // The name to show: the vCard's FN, or made from N where FN is empty.
    std::string DisplayName;
    // The first name alone, for finding the name day: the second part of N;
    // the first word of FN only where N is empty or absent. Empty when the
    // contact has a surname but no first name.
    std::string GivenName;
    // The calendar names the given name can mean, as the name index writes
    // them: filled in by talvani-contacts for the cache, where the login
    // start finds them without the index. Empty when it finds none, and in
    // a contact just read from a source. A double given name (Μαρία-Ελένη)
    // is cached as one contact for each of its names, each with that
    // name's calendar names.
    std::vector<std::string> CalendarNames = {};
    // Where it was read from: the vCard file's path, or "eds/" and the
    // UID of the address book that holds it; kept in the cache, so that
    // an update can keep the contacts of a source it cannot read this
    // time. Empty in a cache written before it was kept.
    std::string Origin = {};

    // The same contact, wherever it was read from.
    bool operator==(const Contact& other) const {
        return DisplayName == other.DisplayName && GivenName == other.GivenName &&
               CalendarNames == other.CalendarNames;
    }
};

}  // namespace talvani
