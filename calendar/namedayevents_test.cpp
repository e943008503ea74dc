#include "calendar/namedayevents.h"

#include "formats/movabletable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvani {

using namespace std::chrono;

namespace {

// Easter fell on 2 May 2027 and falls on 16 April 2028.
const std::vector<FixedLine> Fixed = {
    {January / 30, "(Τριών Ιεραρχών)"},
    {February / 29, "Κασσιανός (Οσίου Κασσιανού)"},
    {April / 23, "Κάποιος"},
    {May / 2, "Ματρώνα (Οσίας Ματρώνης)"},
    {May / 3, "Μαύρα (Αγίων Τιμοθέου και Μαύρας)"},
    {November / 25, "Αικατερίνη, Κατερίνα (Αγίας Αικατερίνης)"},
    // A date that never comes has no event, and is not looked for year after year.
    {June / 31, "Κανείς"},
};

std::vector<MovableEntry> Movable() {
    std::vector<MovableEntry> table;
    size_t number = 0;
    for (const char* line : {"0 Αναστάσιος, Αναστασία", "0 (Κυριακή του Πάσχα)", "+39 (Ανάληψη του Κυρίου)",
                             "+2 Ραφαήλ (Αγίου Ραφαήλ)", "0423/+1 Γεώργιος, Γεωργία (Αγίου Γεωργίου)"})
        table.push_back(*ParseTableLine(line, ++number).Entry);
    return table;
}

const Commonness Common({"Γεώργιος", "Αναστάσιος", "Αικατερίνη", "Ματρώνα"});
const FeastTable Feasts({"0\tΗ Αγία και Μεγάλη Κυριακή του Πάσχα", "0425\tΑποστόλου Μάρκου του Ευαγγελιστού"},
                        DayLinesOf(Fixed, Movable()));

std::vector<CalendarEvent> EventsOf(const std::string& uid, const std::vector<CalendarEvent>& events) {
    std::vector<CalendarEvent> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [&](const CalendarEvent& e) { return e.Uid == uid; });
    return found;
}

TEST(NameDayEvents, EachDateWithNamesRecursEveryYear) {
    const std::vector<CalendarEvent> events = NameDayEvents(Fixed, {}, Common, Feasts, {year(2027), 2});
    ASSERT_EQ(events.size(), 5U) << "the feast alone on 30 January and 31 June have no event";
    struct Case {
        const char* Uid;
        sys_days Day;
        const char* Rule;
        const char* Summary;
    };
    const Case cases[] = {
        {"nameday-0229@talvani.github.io", sys_days(2028y / February / 29), "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29",
         "Κασσιανός"},
        {"nameday-0423@talvani.github.io", sys_days(2027y / April / 23), "FREQ=YEARLY", "Κάποιος"},
        {"nameday-1125@talvani.github.io", sys_days(2027y / November / 25), "FREQ=YEARLY", "Αικατερίνη, Κατερίνα"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Uid);
        const std::vector<CalendarEvent> found = EventsOf(c.Uid, events);
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0].Day, c.Day);
        EXPECT_EQ(found[0].Rule, c.Rule);
        EXPECT_EQ(found[0].Summary, c.Summary);
        EXPECT_FALSE(found[0].RecurrenceOf);
        EXPECT_FALSE(found[0].AlarmMinutesBefore);
    }
}

TEST(NameDayEvents, MovableDaysStandInForTheRecurringDayTheyFallOn) {
    const std::vector<CalendarEvent> events = NameDayEvents(Fixed, Movable(), Common, Feasts, {year(2027), 2});
    struct Case {
        const char* Name;
        const char* Uid;
        sys_days Day;
        bool StandsIn;
        const char* Summary;
        const char* Description;
    };
    const Case cases[] = {
        {"Easter 2027 on St Matrona's day, the commoner names first", "nameday-0502@talvani.github.io",
         sys_days(2027y / May / 2), true, "Αναστάσιος, Αναστασία, Ματρώνα",
         "Οσίας Ματρώνης\nΗ Αγία και Μεγάλη Κυριακή του Πάσχα"},
        {"St George moved to Easter Monday 2027", "nameday-0503@talvani.github.io", sys_days(2027y / May / 3), true,
         "Γεώργιος, Γεωργία, Μαύρα", "Αγίου Γεωργίου\nΑγίων Τιμοθέου και Μαύρας"},
        {"Easter 2028 on a day of no fixed names", "nameday-2028-04-16@talvani.github.io",
         sys_days(2028y / April / 16), false, "Αναστάσιος, Αναστασία", "Η Αγία και Μεγάλη Κυριακή του Πάσχα"},
        {"St George kept on his day in 2028", "nameday-0423@talvani.github.io", sys_days(2028y / April / 23), true,
         "Γεώργιος, Γεωργία, Κάποιος", "Αγίου Γεωργίου"},
        {"St Raphael in 2027", "nameday-2027-05-04@talvani.github.io", sys_days(2027y / May / 4), false, "Ραφαήλ",
         "Αγίου Ραφαήλ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<CalendarEvent> found = EventsOf(c.Uid, events);
        const auto onDay = std::find_if(found.begin(), found.end(), [&](const CalendarEvent& e) {
            return e.Day == c.Day && (e.RecurrenceOf.has_value() || e.Rule.empty());
        });
        ASSERT_NE(onDay, found.end());
        EXPECT_EQ(onDay->RecurrenceOf.has_value(), c.StandsIn);
        if (c.StandsIn) {
            EXPECT_EQ(onDay->RecurrenceOf, c.Day);
        }
        EXPECT_EQ(onDay->Rule, "");
        EXPECT_EQ(onDay->Summary, c.Summary);
        EXPECT_EQ(onDay->Description, c.Description);
    }
    // Ascension has no names: no event of its own, on no day.
    for (const CalendarEvent& event : events)
        EXPECT_EQ(event.Description.find("Ανάληψη"), std::string::npos) << event.Uid;
    // Two years, each with one Easter, one St George and one St Raphael.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const CalendarEvent& e) { return !e.Rule.empty(); }), 5);
    EXPECT_EQ(events.size(), 5U + 6U);
}

TEST(NameDayEvents, TheMovableTablesOwnWayOfNamingADay) {
    struct Case {
        const char* Line;
        const char* Key;
    };
    const Case cases[] = {
        {"0 Αναστάσιος", "0"},          {"+2 Ραφαήλ", "+2"},
        {"-43 Θεόδωρος", "-43"},        {"0423/+1 Γεώργιος", "0423/+1"},
        {"1226-1231/Sun Ιωσήφ", "1226-1231/Sun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(FeastKeyOf(*ParseTableLine(c.Line, 1).Entry), c.Key);
    }
}

}  // namespace

}  // namespace talvani
