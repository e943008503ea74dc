#pragma once

#include "contacts/contact.h"

#include <chrono>
#include <string>

namespace talvani {

// The identities of the events: made only from what each event is.
inline constexpr char UidDomain[] = "@talvani.github.io";

// MMDD, as the name-day file writes a date.
std::string MonthDayText(std::chrono::month_day date);

// nameday-0423@…, the name days of a date every year.
std::string FixedDayUid(std::chrono::month_day date);
// nameday-2027-05-02@…, the name days of one day.
std::string DatedDayUid(std::chrono::sys_days day);
// contact-<hash>-0423@… and contact-<hash>-2027-05-02@…, a contact's name
// day; the hash is of the display and given names, so that it stays the
// same from one run, or one computer, to the next.
std::string ContactUid(const Contact& contact, std::chrono::month_day date);
std::string ContactUid(const Contact& contact, std::chrono::sys_days day);

}  // namespace talvani
