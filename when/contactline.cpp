#include "when/contactline.h"

#include <algorithm>
#include <cstdio>

using namespace std::chrono;

namespace {

std::string IsoDate(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

std::string ContactLine(const Contact& contact, const std::vector<std::string>& calendarNames,
                        std::optional<sys_days> next) {
    std::string line = contact.DisplayName;
    line += contact.GivenName.empty() ? " (no given name): " : " (" + contact.GivenName + "): ";
    if (calendarNames.empty())
        return line + "no name day found";
    for (size_t i = 0; i < calendarNames.size(); ++i)
        line += (i == 0 ? "" : " or ") + calendarNames[i];
    return line + (next ? ", next " + IsoDate(year_month_day(*next)) : ", never all on one day in the twelve months");
}

std::vector<NameDay> CommonDays(const NameIndex& index, const std::vector<std::string>& calendarNames) {
    if (calendarNames.empty())
        return {};
    const auto celebrates = [&](const std::string& name, sys_days day) {
        const std::vector<NameDay> days = index.DatesOf(name);
        return std::any_of(days.begin(), days.end(), [&](const NameDay& d) { return d.Day == day; });
    };
    std::vector<NameDay> common;
    for (const NameDay& candidate : index.DatesOf(calendarNames.front())) {
        // A name may have two lines on one day: the day counts once.
        if (!common.empty() && common.back().Day == candidate.Day)
            continue;
        if (std::all_of(calendarNames.begin() + 1, calendarNames.end(),
                        [&](const std::string& name) { return celebrates(name, candidate.Day); }))
            common.push_back(candidate);
    }
    return common;
}

std::optional<sys_days> NextCommonDay(const NameIndex& index, const std::vector<std::string>& calendarNames) {
    const std::vector<NameDay> days = CommonDays(index, calendarNames);
    return days.empty() ? std::nullopt : std::optional<sys_days>(days.front().Day);
}
