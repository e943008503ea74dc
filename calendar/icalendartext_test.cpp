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

// Nor the line and paragraph separators and C1 controls, at which a
// calendar may break the line: each is a blank, as the notice shows it.
// Kept: the description's own line breaks, and the characters next to
// them in the code table.
TEST(ICalendarText, LineSeparatorsAsBlanks) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Shown;  // as the SUMMARY and the alarm's DESCRIPTION hold it
    };
    const Case cases[] = {
        {"next line U+0085", "Άννα\xC2\x85Μαρία", "Άννα Μαρία"},
        {"C1 control U+009B", "Άννα\xC2\x9B" "2J", "Άννα 2J"},
        {"line separator U+2028", "Άννα\xE2\x80\xA8Μαρία", "Άννα Μαρία"},
        {"paragraph separator U+2029", "Άννα\xE2\x80\xA9Μαρία", "Άννα Μαρία"},
        {"no-break space U+00A0 kept", "Άννα\xC2\xA0Μαρία", "Άννα\xC2\xA0Μαρία"},
        {"narrow no-break space U+202F kept", "Άννα\xE2\x80\xAFΜαρία", "Άννα\xE2\x80\xAFΜαρία"},
        {"a lead byte at the end", "Άννα\xE2\x80", "Άννα\xE2\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CalendarEvent event = Event("nameday-0101@talvani.github.io", sys_days(2027y / January / 1));
        event.Summary = c.Text;
        event.Description = "Γιορτή\n" + c.Text;
        event.AlarmMinutesBefore = 60;
        event.AlarmText = c.Text;
        const std::string text = ICalendarText({event}, Stamp);
        const auto lines = Unfolded(text);
        EXPECT_TRUE(Has(lines, "SUMMARY:" + c.Shown));
        EXPECT_TRUE(Has(lines, "DESCRIPTION:Γιορτή\\n" + c.Shown));
        EXPECT_TRUE(Has(lines, "DESCRIPTION:" + c.Shown));
        for (size_t at = 0; at < text.size(); ++at) {
            const auto b = static_cast<unsigned char>(text[at]);
            if (b == '\r')
                EXPECT_EQ(text[at + 1], '\n') << at;
            else
                EXPECT_TRUE(b >= 0x20 || b == '\n') << at;
            EXPECT_NE(b, 0x7F) << at;
        }
        for (const char* separator : {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
            EXPECT_EQ(text.find(separator), std::string::npos);
    }
}

// Every date of the range as it is, past the year 3000 where libical's
// own time values end.
TEST(ICalendarText, DatesOfEveryYearOfTheRange) {
    struct Case {
        sys_days Day;
        const char* Start;
        const char* End;
    };
    const Case cases[] = {
        {sys_days(1583y / January / 1), "15830101", "15830102"},
        {sys_days(3000y / December / 31), "30001231", "30010101"},
        {sys_days(3001y / May / 2), "30010502", "30010503"},
        {sys_days(4096y / February / 29), "40960229", "40960301"},
        {sys_days(4099y / December / 31), "40991231", "41000101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start);
        CalendarEvent standIn = Event("nameday-0502@talvani.github.io", c.Day);
        standIn.RecurrenceOf = c.Day;
        const auto lines = Unfolded(ICalendarText({standIn}, Stamp));
        EXPECT_TRUE(Has(lines, std::string("DTSTART;VALUE=DATE:") + c.Start));
        EXPECT_TRUE(Has(lines, std::string("DTEND;VALUE=DATE:") + c.End));
        EXPECT_TRUE(Has(lines, std::string("RECURRENCE-ID;VALUE=DATE:") + c.Start));
    }
}

}  // namespace

}  // namespace talvani
