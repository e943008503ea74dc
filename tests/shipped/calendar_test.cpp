#include "calendar/namedayevents.h"
#include "calendar/eventuids.h"

#include "formats/movabletable.h"
#include "formats/fixednamedays.h"

#include <gtest/gtest.h>

#include <set>

namespace talvani {

using namespace std::chrono;

namespace {

std::string Shipped(const char* name) {
    return std::string(TALVANI_DATA_DIR) + "/" + name;
}

// Every feast written in full serves a line of its day.
TEST(ShippedData, EveryFullFeastIsUsed) {
    const std::vector<FixedLine> fixed = ReadFixedNameDays(Shipped("menoli.dat")).Lines;
    const std::vector<MovableEntry> movable = ReadMovableTable(Shipped("movable.dat"));
    const FeastTable feasts = ReadFeastTable(Shipped("feasts.dat"), DayLinesOf(fixed, movable));
    std::string described;
    for (const FixedLine& line : fixed)
        described += feasts.DescriptionOf({{line.Text, MonthDayText(line.Date)}}) + '\n';
    for (const MovableEntry& entry : movable)
        described += feasts.DescriptionOf({{entry.Text, FeastKeyOf(entry)}}) + '\n';
    for (const std::string& row : ReadLines(Shipped("feasts.dat"))) {
        if (row.empty() || row.front() == '#')
            continue;
        const std::string full = row.substr(row.find('\t') + 1);
        EXPECT_NE(described.find(full + '\n'), std::string::npos) << row;
    }
}

TEST(ShippedData, FiveYearsOfUniqueEvents) {
    const std::vector<FixedLine> fixed = ReadFixedNameDays(Shipped("menoli.dat")).Lines;
    const std::vector<MovableEntry> movable = ReadMovableTable(Shipped("movable.dat"));
    const std::vector<CalendarEvent> events =
        NameDayEvents(fixed, movable, ReadCommonness(Shipped("commonest.dat")),
                      ReadFeastTable(Shipped("feasts.dat"), DayLinesOf(fixed, movable)), {year(2027), 5});
    std::set<std::pair<std::string, sys_days>> seen;
    for (const CalendarEvent& event : events) {
        EXPECT_FALSE(event.Summary.empty()) << event.Uid;
        EXPECT_TRUE(seen.insert({event.Uid, event.RecurrenceOf.value_or(sys_days())}).second) << event.Uid;
    }
}

}  // namespace

}  // namespace talvani
