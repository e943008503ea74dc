#include "calendar/eventuids.h"

#include "base/today.h"

#include <cstdint>
#include <cstdio>

namespace talvani {

using namespace std::chrono;

std::string MonthDayText(month_day date) {
    char text[8];
    std::snprintf(text, sizeof text, "%02u%02u", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

namespace {

// 64-bit FNV-1a: fixed by its definition, unlike std::hash.
std::string ContactHash(const Contact& contact) {
    uint64_t hash = 0xcbf29ce484222325U;
    const auto add = [&](const std::string& text) {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3U;
        }
    };
    add(contact.DisplayName);
    add(std::string(1, '\0'));
    add(contact.GivenName);
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

std::string FixedDayUid(month_day date) {
    return "nameday-" + MonthDayText(date) + UidDomain;
}

std::string DatedDayUid(sys_days day) {
    return "nameday-" + IsoDate(day) + UidDomain;
}

std::string ContactUid(const Contact& contact, month_day date) {
    return "contact-" + ContactHash(contact) + "-" + MonthDayText(date) + UidDomain;
}

std::string ContactUid(const Contact& contact, sys_days day) {
    return "contact-" + ContactHash(contact) + "-" + IsoDate(day) + UidDomain;
}

}  // namespace talvani
