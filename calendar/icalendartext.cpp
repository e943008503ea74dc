#include "calendar/icalendartext.h"
#include "base/translate.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace talvani {

using namespace std::chrono;

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A date as its text: libical's time values stop at the year 3000 and
// would write later ones as zeros, while a value read from its text is
// kept as it is, for every year of the range.
icalproperty* DateProperty(icalproperty_kind kind, sys_days day) {
    const year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    icalvalue* value = icalvalue_new_from_string(ICAL_DATE_VALUE, text);
    if (!value)
        throw std::runtime_error(Formatted(Tr("cannot write the date %s"), text));
    icalproperty* property = icalproperty_new(kind);
    icalproperty_set_value(property, value);
    return property;
}

// A calendar's text holds no control characters but its line breaks (RFC
// 5545, 3.3.11), and a client breaks a line at U+0085, U+2028 and U+2029
// where the notice shows a blank: a user's line may hold any of them, and
// each is shown as the notice shows it.
std::string CalendarTextOf(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        const auto next = [&](size_t n) { return at + n < text.size() ? static_cast<unsigned char>(text[at + n]) : 0; };
        if ((c < 0x20 && c != '\n') || c == 0x7F) {
            clean += ' ';
        } else if (c == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {  // the C1 controls, U+0085 among them
            clean += ' ';
            at += 1;
        } else if (c == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            clean += ' ';
            at += 2;
        } else {
            clean += text[at];
        }
    }
    return clean;
}

icalproperty* NamedX(const char* name, const char* value) {
    icalproperty* property = icalproperty_new_x(value);
    icalproperty_set_x_name(property, name);
    return property;
}

icalcomponent* AlarmOf(const CalendarEvent& event) {
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger = icaltriggertype_from_int(0);
    trigger.duration = icaldurationtype_from_int(-*event.AlarmMinutesBefore * 60);
    icalproperty* triggerProperty = icalproperty_new_trigger(trigger);
    icalproperty_add_parameter(triggerProperty, icalparameter_new_related(ICAL_RELATED_START));
    icalcomponent_add_property(alarm, triggerProperty);
    icalcomponent_add_property(alarm, icalproperty_new_description(CalendarTextOf(event.AlarmText).c_str()));
    return alarm;
}

icalcomponent* EventOf(const CalendarEvent& event, icaltimetype stamp) {
    icalcomponent* vevent = icalcomponent_new_vevent();
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.Uid.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(vevent, DateProperty(ICAL_DTSTART_PROPERTY, event.Day));
    icalcomponent_add_property(vevent, DateProperty(ICAL_DTEND_PROPERTY, event.Day + days(1)));
    if (!event.Rule.empty())
        icalcomponent_add_property(vevent, icalproperty_new_rrule(icalrecurrencetype_from_string(event.Rule.c_str())));
    if (event.RecurrenceOf)
        icalcomponent_add_property(vevent, DateProperty(ICAL_RECURRENCEID_PROPERTY, *event.RecurrenceOf));
    icalcomponent_add_property(vevent, icalproperty_new_summary(CalendarTextOf(event.Summary).c_str()));
    if (!event.Description.empty())
        icalcomponent_add_property(vevent, icalproperty_new_description(CalendarTextOf(event.Description).c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (event.AlarmMinutesBefore)
        icalcomponent_add_component(vevent, AlarmOf(event));
    return vevent;
}

std::string TextOf(const Component& component) {
    char* text = icalcomponent_as_ical_string_r(component.get());
    if (!text)
        throw std::runtime_error(Formatted(Tr("cannot write the calendar: %s"), icalerror_strerror(icalerrno)));
    std::string result(text);
    std::free(text);
    return result;
}

}  // namespace

std::string ICalendarText(const std::vector<CalendarEvent>& events, sys_seconds stamp) {
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Talvani//talvani-calendar " TALVANI_VERSION "//EL"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), NamedX("X-WR-CALNAME", CalendarName));

    // Each event's text is made and its parts freed in turn, so that a
    // large calendar costs its text and no more.
    constexpr std::string_view End = "END:VCALENDAR\r\n";
    std::string text = TextOf(calendar);
    if (!text.ends_with(End))
        throw std::runtime_error(Tr("cannot write the calendar: no END:VCALENDAR"));
    text.resize(text.size() - End.size());
    const icaltimetype stampTime =
        icaltime_from_timet_with_zone(static_cast<time_t>(stamp.time_since_epoch().count()), 0, icaltimezone_get_utc_timezone());
    for (const CalendarEvent& event : events)
        text += TextOf(Component(EventOf(event, stampTime)));
    text += End;
    return text;
}

}  // namespace talvani
