#include "calendar/contactevents.h"

#include "formats/movabletable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvani {

using namespace std::chrono;

namespace {

// Easter fell on 2 May 2027 and falls on 16 April 2028.
NameFiles Files() {
    NameFiles files;
    files.Fixed = {
        {February / 29, "Κασσιανός (Οσίου Κασσιανού)"},
        {August / 30, "Αλέξανδρος, Αλεξάνδρα"},
        {April / 21, "Αλεξάνδρα"},
        {November / 25, "Αικατερίνη, Κατερίνα (Αγίας Αικατερίνης)"},
        {January / 17, "Αντώνιος"},
        {May / 21, "Κωνσταντίνος, Κωνσταντίνα, Ελένη"},
    };
    files.Movable = {*ParseTableLine("0 Αναστάσιος, Αναστασία, Τάσος", 1).Entry,
                     *ParseTableLine("+7 Αντώνιος", 2).Entry};
    files.Names = {{"Αικατερίνη", "Αικατερίνη"}, {"Κατερίνα", "Αικατερίνη"}, {"Αναστάσιος", "Αναστάσιος"},
                   {"Τάσος", "Αναστάσιος"},     {"Κασσιανός", "Κασσιανός"},   {"Αλέξανδρος", "Αλέξανδρος"},
                   {"Αλεξάνδρα", "Αλεξάνδρα"},   {"Alex", "Αλέξανδρος"},       {"Alex", "Αλεξάνδρα"},
                   {"Αντώνιος", "Αντώνιος"},     {"Ελένη", "Ελένη"}};
    return files;
}

struct Expected {
    sys_days Day;
    bool Yearly;
};

TEST(ContactEvents, EveryDayOfEveryNameTheGivenNameCanMean) {
    struct Case {
        const char* Name;
        Contact Person;
        std::vector<Expected> Days;
    };
    const Case cases[] = {
        {"a fixed name day every year", {"Κατερίνα Παπαδοπούλου", "Κατερίνα"}, {{sys_days(2027y / November / 25), true}}},
        {"a movable one dated each year", {"Τάσος Δ.", "Τάσος"},
         {{sys_days(2027y / May / 2), false}, {sys_days(2028y / April / 16), false}}},
        {"both", {"Αντώνης", "Αντώνιος"},
         {{sys_days(2027y / January / 17), true}, {sys_days(2027y / May / 9), false}, {sys_days(2028y / April / 23), false}}},
        {"29 February in leap years", {"Κασσιανός", "Κασσιανός"}, {{sys_days(2028y / February / 29), true}}},
        {"a form for two names: only the day of both", {"Alex B.", "Alex"}, {{sys_days(2027y / August / 30), true}}},
        {"no name day", {"Kevin S.", "Kevin"}, {}},
        {"no given name", {"Γεωργίου", ""}, {}},
        {"a double name: the days of each name", {"Κ. Π.", "Κατερίνα-Αλεξάνδρα"},
         {{sys_days(2027y / November / 25), true}, {sys_days(2027y / August / 30), true},
          {sys_days(2027y / April / 21), true}}},
        {"a double name in Latin letters, fixed and movable", {"Α. Κ.", "Anastasia Katerina"},
         {{sys_days(2027y / November / 25), true}, {sys_days(2027y / May / 2), false},
          {sys_days(2028y / April / 16), false}}},
        {"a double name with an en dash", {"Α. Κ.", "Αντώνιος – Κασσιανός"},
         {{sys_days(2027y / January / 17), true}, {sys_days(2028y / February / 29), true},
          {sys_days(2027y / May / 9), false}, {sys_days(2028y / April / 23), false}}},
        {"both names on one day: one event", {"Ε. Κ.", "Ελένη-Κωνσταντίνα"}, {{sys_days(2027y / May / 21), true}}},
        {"a name and a surname", {"Κατερίνα Α.", "Κατερίνα Αντωνίου"}, {}},
        {"a word that is no name", {"Kevin K.", "Kevin-Katerina"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<CalendarEvent> events = ContactEvents({c.Person}, Files(), {year(2027), 2}, Reminder{18 * 60});
        ASSERT_EQ(events.size(), c.Days.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].Day, c.Days[i].Day);
            EXPECT_EQ(events[i].Rule.empty(), !c.Days[i].Yearly);
            EXPECT_EQ(events[i].Summary, "Γιορτή: " + c.Person.DisplayName);
            EXPECT_FALSE(events[i].RecurrenceOf);
        }
    }
}

TEST(ContactEvents, EachNameOfADoubleNameDescribesItsOwnDays) {
    const std::vector<CalendarEvent> events =
        ContactEvents({{"Κ. Π.", "Κατερίνα-Alex"}, {"Τάσος Δ.", "Τάσος"}}, Files(), {year(2027), 1}, Reminder{});
    std::vector<std::string> descriptions;
    for (const CalendarEvent& event : events)
        descriptions.push_back(event.Description);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Κατερίνα", "Alex", "Τάσος"}));
}

TEST(ContactEvents, RuleAndIdentityOfEachKind) {
    const Contact tasos{"Τάσος Δ.", "Τάσος"};
    const Contact kassianos{"Κασσιανός", "Κασσιανός"};
    const std::vector<CalendarEvent> events =
        ContactEvents({tasos, kassianos}, Files(), {year(2027), 2}, Reminder{18 * 60});
    ASSERT_EQ(events.size(), 3U);
    EXPECT_TRUE(events[0].Uid.ends_with("-2027-05-02@talvani.github.io"));
    EXPECT_EQ(events[2].Rule, "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29");
    EXPECT_TRUE(events[2].Uid.ends_with("-0229@talvani.github.io"));
}

TEST(ContactEvents, TheReminderTheEveningBefore) {
    struct Case {
        const char* Name;
        std::optional<int> Minute;
        std::optional<int> MinutesBefore;
    };
    const Case cases[] = {
        {"18:00, the default", 18 * 60, 6 * 60},
        {"21:30", 21 * 60 + 30, 150},
        {"midnight, a whole day before", 0, 24 * 60},
        {"none", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<CalendarEvent> events =
            ContactEvents({{"Κατερίνα Π.", "Κατερίνα"}}, Files(), {year(2027), 1}, Reminder{c.Minute});
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0].AlarmMinutesBefore, c.MinutesBefore);
        EXPECT_EQ(events[0].AlarmText, c.MinutesBefore ? "Αύριο γιορτή: Κατερίνα Π." : "");
    }
}

TEST(ContactEvents, AContactTwiceGivesItsEventsOnce) {
    const Contact katerina{"Κατερίνα Π.", "Κατερίνα"};
    const std::vector<CalendarEvent> events = ContactEvents({katerina, katerina}, Files(), {year(2027), 1}, Reminder{});
    EXPECT_EQ(events.size(), 1U);
}

// Past the most events it stops at the contact that takes it there: the
// caller sees more than most, and no more were made than one contact adds.
TEST(ContactEvents, StopsPastTheMost) {
    const std::vector<Contact> tasoi = {{"Τάσος Α.", "Τάσος"}, {"Τάσος Β.", "Τάσος"}, {"Τάσος Γ.", "Τάσος"}};
    struct Case {
        const char* Name;
        size_t Most;
        size_t Made;
    };
    const Case cases[] = {
        {"all of them fit", 6, 6},
        {"one too many", 5, 6},
        {"past it at the second contact", 3, 4},
        {"past it at the first", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ContactEvents(tasoi, Files(), {year(2027), 2}, Reminder{}, c.Most).size(), c.Made);
    }
}

}  // namespace

}  // namespace talvani
