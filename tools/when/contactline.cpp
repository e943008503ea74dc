#include "tools/when/contactline.h"

#include "base/printable.h"
#include "platform/core/weekdaydate.h"

namespace talvani {

using namespace std::chrono;

std::string ContactLine(const Contact& contact, const std::vector<std::string>& calendarNames,
                        std::optional<sys_days> next) {
    // Names come from the user's files, which may hold terminal controls.
    std::string line = PrintableText(contact.DisplayName);
    line += contact.GivenName.empty() ? " (no given name): " : " (" + PrintableText(contact.GivenName) + "): ";
    if (calendarNames.empty())
        return line + "no name day found";
    for (size_t i = 0; i < calendarNames.size(); ++i)
        line += (i == 0 ? "" : " or ") + calendarNames[i];
    return line + (next ? ", next " + IsoDateOf(*next) : ", never all on one day in the twelve months");
}

}  // namespace talvani
