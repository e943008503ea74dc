#include "tools/when/contactline.h"

#include "platform/core/weekdaydate.h"

namespace talvani {

using namespace std::chrono;

std::string ContactLine(const Contact& contact, const std::vector<std::string>& calendarNames,
                        std::optional<sys_days> next) {
    std::string line = contact.DisplayName;
    line += contact.GivenName.empty() ? " (no given name): " : " (" + contact.GivenName + "): ";
    if (calendarNames.empty())
        return line + "no name day found";
    for (size_t i = 0; i < calendarNames.size(); ++i)
        line += (i == 0 ? "" : " or ") + calendarNames[i];
    return line + (next ? ", next " + IsoDateOf(*next) : ", never all on one day in the twelve months");
}

}  // namespace talvani
