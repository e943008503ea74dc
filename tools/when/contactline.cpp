#include "tools/when/contactline.h"

#include "base/printable.h"
#include "platform/core/weekdaydate.h"
#include "base/translate.h"

namespace talvani {

using namespace std::chrono;

std::string ContactLine(const Contact& contact, const std::vector<std::string>& calendarNames,
                        std::optional<sys_days> next) {
    // Names come from the user's files, which may hold terminal controls.
    std::string line = PrintableText(contact.DisplayName);
    line += contact.GivenName.empty() ? std::string(" ") + Tr("(no given name)") + ": "
                                      : " (" + PrintableText(contact.GivenName) + "): ";
    if (calendarNames.empty())
        return line + Tr("no name day found");
    std::string names;
    for (size_t i = 0; i < calendarNames.size(); ++i)
        names = i == 0 ? calendarNames[i] : Formatted(Tr("%s or %s"), names, calendarNames[i]);
    return line + names + ", " +
           (next ? Formatted(Tr("next %s"), IsoDateOf(*next)) : Tr("never all on one day in the twelve months"));
}

}  // namespace talvani
