#pragma once

#include "calendar/calendarevent.h"
#include "contacts/contact.h"
#include "names/namedata.h"

#include <optional>
#include <vector>

namespace talvani {

// When a contact's name day is recalled: at a minute of the evening
// before; none for no reminder.
struct Reminder {
    std::optional<int> MinuteOfEveningBefore;
};

// The events of the contacts' name days, titled "Γιορτή: <display name>":
// a day counts for a contact only when every calendar name its given name
// can mean is celebrated on it, as for talvani-when --contacts; each name
// of a double given name (Μαρία-Ελένη) counts on its own days, and is the
// description of their events. A date on which the name-day file alone
// makes it count recurs every year; a day that counts only with the
// movable name days of the span's years is an event of that day. A
// contact whose name finds no day has no event. Stops at the first
// contact that takes the events past most, so that too many are known
// without all of them being made.
std::vector<CalendarEvent> ContactEvents(const std::vector<Contact>& contacts, const NameFiles& files, YearSpan span,
                                         Reminder reminder, size_t most = MostEvents);

}  // namespace talvani
