#include "calendar/icalendartext.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace talvani {

using namespace std::chrono;

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype DateOf(sys_days day) {
    const year_month_day date(day);
    icaltimetype time = icaltime_null_date();
    time.year = static_cast<int>(date.year());
    time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.day = static_cast<int>(static_cast<unsigned>(date.day()));
    return time;
}

// A calendar's text holds no control characters but its line breaks (RFC
// 5545, 3.3.11); a user's line may, and a client would refuse the file.
std::string CalendarTextOf(std::string text) {
    for (char& c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == '\x7F')
            c = ' ';
    return text;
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
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(DateOf(event.Day)));
    icalcomponent_add_property(vevent, icalproperty_new_dtend(DateOf(event.Day + days(1))));
    if (!event.Rule.empty())
        icalcomponent_add_property(vevent, icalproperty_new_rrule(icalrecurrencetype_from_string(event.Rule.c_str())));
    if (event.RecurrenceOf)
        icalcomponent_add_property(vevent, icalproperty_new_recurrenceid(DateOf(*event.RecurrenceOf)));
    icalcomponent_add_property(vevent, icalproperty_new_summary(CalendarTextOf(event.Summary).c_str()));
    if (!event.Description.empty())
        icalcomponent_add_property(vevent, icalproperty_new_description(CalendarTextOf(event.Description).c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (event.AlarmMinutesBefore)
        icalcomponent_add_component(vevent, AlarmOf(event));
    return vevent;
}

}  // namespace

std::string ICalendarText(const std::vector<CalendarEvent>& events, sys_seconds stamp) {
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Talvani//talvani-calendar " TALVANI_VERSION "//EL"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), NamedX("X-WR-CALNAME", CalendarName));

    const icaltimetype stampTime =
        icaltime_from_timet_with_zone(static_cast<time_t>(stamp.time_since_epoch().count()), 0, icaltimezone_get_utc_timezone());
    for (const CalendarEvent& event : events)
        icalcomponent_add_component(calendar.get(), EventOf(event, stampTime));

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    if (!text)
        throw std::runtime_error(std::string("cannot write the calendar: ") + icalerror_strerror(icalerrno));
    std::string result(text);
    std::free(text);
    return result;
}

}  // namespace talvani
