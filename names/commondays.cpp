#include "names/commondays.h"

#include <algorithm>

namespace talvani {

using namespace std::chrono;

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

}  // namespace talvani
