#pragma once

#include "contacts/contact.h"
#include "names/nameindex.h"

#include <chrono>
#include <optional>
#include <string>

namespace talvani {

// What talvani-when --contacts says of one contact, so that the user sees
// whose name day the notice will miss: the display name, the given name
// in parentheses, a colon, then the calendar names it can mean (joined by
// " or ") and the next day on which all of them are celebrated, the day
// the notice at login names the contact; or "no name day found".
std::string ContactLine(const Contact& contact, const std::vector<std::string>& calendarNames,
                        std::optional<std::chrono::sys_days> next);

}  // namespace talvani
