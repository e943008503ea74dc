#include "calendar/icalendartext.h"

#include <gtest/gtest.h>

#include <sstream>

namespace talvani {

using namespace std::chrono;

namespace {

const std::string ProductId = std::string("PRODID:-//Talvani//talvani-calendar ") + TALVANI_VERSION + "//EL";
const sys_seconds Stamp = sys_days(2026y / December / 15) + hours(13) + minutes(5);

CalendarEvent Event(std::string uid, sys_days day) {
    CalendarEvent event;
    event.Uid = std::move(uid);
    event.Day = day;
    event.Summary = "Γεώργιος";
    return event;
}

// The lines of the text with their folds undone.
std::vector<std::string> Unfolded(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == ' ' && !lines.empty())
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
    }
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ICalendarText, TheCalendarAndAWholeDayEvent) {
    const auto lines = Unfolded(ICalendarText({Event("nameday-2027-05-02@talvani.github.io", sys_days(2027y / May / 2))}, Stamp));
    EXPECT_TRUE(Has(lines, ProductId));
    for (const char* line : {"BEGIN:VCALENDAR", "VERSION:2.0", "X-WR-CALNAME:Ονομαστικές εορτές", "UID:nameday-2027-05-02@talvani.github.io",
                             "DTSTAMP:20261215T130500Z", "DTSTART;VALUE=DATE:20270502", "DTEND;VALUE=DATE:20270503",
                             "SUMMARY:Γεώργιος", "TRANSP:TRANSPARENT", "END:VCALENDAR"}) {
        EXPECT_TRUE(Has(lines, line)) << line;
    }
    for (const char* absent : {"RRULE", "RECURRENCE-ID", "DESCRIPTION", "BEGIN:VALARM"})
        for (const std::string& line : lines)
            EXPECT_FALSE(line.starts_with(absent)) << line;
}

TEST(ICalendarText, RulesStandInsAndReminders) {
    CalendarEvent leapDay = Event("nameday-0229@talvani.github.io", sys_days(2028y / February / 29));
    leapDay.Rule = "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29";
    CalendarEvent standIn = Event("nameday-0503@talvani.github.io", sys_days(2027y / May / 3));
    standIn.RecurrenceOf = sys_days(2027y / May / 3);
    CalendarEvent contact = Event("contact-x-1125@talvani.github.io", sys_days(2027y / November / 25));
    contact.AlarmMinutesBefore = 6 * 60;
    contact.AlarmText = "Αύριο γιορτή: Κατερίνα";
    const auto lines = Unfolded(ICalendarText({leapDay, standIn, contact}, Stamp));
    for (const char* line : {"RRULE:FREQ=YEARLY;BYMONTHDAY=29;BYMONTH=2", "RECURRENCE-ID;VALUE=DATE:20270503",
                             "BEGIN:VALARM", "ACTION:DISPLAY", "TRIGGER;RELATED=START:-PT6H",
                             "DESCRIPTION:Αύριο γιορτή: Κατερίνα", "END:VALARM"}) {
        EXPECT_TRUE(Has(lines, line)) << line;
    }
}

TEST(ICalendarText, TextEscapedAndFoldedWithinAWholeCharacter) {
    CalendarEvent event = Event("nameday-0101@talvani.github.io", sys_days(2027y / January / 1));
    event.Summary = "Βασίλειος, Βασιλική; Βασίλης\\ " + std::string(40, 'x') + std::string("Ωωωωωωωωωωωωωωωωωωωωωωωωωωωωω");
    event.Description = "Περιτομή του Κυρίου\nΑγίας Εμμελείας";
    const std::string text = ICalendarText({event}, Stamp);
    const auto lines = Unfolded(text);
    EXPECT_TRUE(Has(lines, "SUMMARY:Βασίλειος\\, Βασιλική\\; Βασίλης\\\\ " + std::string(40, 'x') +
                               "Ωωωωωωωωωωωωωωωωωωωωωωωωωωωωω"));
    EXPECT_TRUE(Has(lines, "DESCRIPTION:Περιτομή του Κυρίου\\nΑγίας Εμμελείας"));
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        EXPECT_LE(line.size() - 1, 75U) << line;
        // A fold never comes inside a character: no line starts with a continuation byte.
        if (line.size() > 1 && line.front() == ' ') {
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << line;
        }
    }
}

// A line of the user's may hold control characters, which no calendar takes.
TEST(ICalendarText, ControlCharactersAsBlanks) {
    CalendarEvent event = Event("nameday-0101@talvani.github.io", sys_days(2027y / January / 1));
    event.Summary = "Όνομα\x01" "Bell\x1B[31m\tTab\r\x7F";
    event.Description = "Γιορτή\x02\nΆλλη";
    event.AlarmMinutesBefore = 60;
    event.AlarmText = "Αύριο\x1B";
    const std::string text = ICalendarText({event}, Stamp);
    const auto lines = Unfolded(text);
    EXPECT_TRUE(Has(lines, "SUMMARY:Όνομα Bell [31m Tab  "));
    EXPECT_TRUE(Has(lines, "DESCRIPTION:Γιορτή \\nΆλλη"));
    EXPECT_TRUE(Has(lines, "DESCRIPTION:Αύριο "));
    for (size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '\r')
            EXPECT_EQ(text[at + 1], '\n') << at;
        else
            EXPECT_TRUE(c >= 0x20 || c == '\n') << at;
        EXPECT_NE(c, 0x7F) << at;
    }
}

}  // namespace

}  // namespace talvani
