#include "tools/movable/movablecommand.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

TEST(ParseCommandLine, Requests) {
    EXPECT_EQ(ParseCommandLine({}).Year, std::nullopt);
    EXPECT_EQ(ParseCommandLine({"2025"}).Year, 2025y);
    EXPECT_EQ(ParseCommandLine({"1583"}).Year, 1583y);
    EXPECT_EQ(ParseCommandLine({"4099"}).Year, 4099y);
    EXPECT_EQ(ParseCommandLine({"--from", "2024-02-29"}).From, 2024y / February / 29);
    const MovableCommand both = ParseCommandLine({"--table", "my.dat", "2030"});
    EXPECT_EQ(both.Table, "my.dat");
    EXPECT_EQ(both.Year, 2030y);
    EXPECT_EQ(both.Error, "");
    EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
    const MovableCommand join = ParseCommandLine({"--join", "menoli.dat", "--output", "run/menoli.dat", "--from", "2026-12-31"});
    EXPECT_EQ(join.Join, "menoli.dat");
    EXPECT_EQ(join.Output, "run/menoli.dat");
    EXPECT_EQ(join.From, 2026y / December / 31);
    EXPECT_EQ(join.Error, "");
    const MovableCommand login = ParseCommandLine(
        {"--table", "mine.dat", "--fallback", "--commonest", "c.dat", "--join", "m.dat", "--output", "o.dat"});
    EXPECT_TRUE(login.Fallback);
    EXPECT_EQ(login.Commonest, "c.dat");
    EXPECT_EQ(login.Error, "");
}

TEST(ParseCommandLine, BadYearsAndArguments) {
    struct Case {
        std::vector<std::string> Arguments;
        const char* Error;
    };
    const Case cases[] = {
        {{"abc"}, "'abc' is not a year from 1583 to 4099"},
        {{"1582"}, "'1582' is not a year from 1583 to 4099"},
        {{"4100"}, "'4100' is not a year from 1583 to 4099"},
        {{"20x5"}, "'20x5' is not a year from 1583 to 4099"},
        {{"-2025"}, "'-2025' is not a year from 1583 to 4099"},
        {{"+2025"}, "'+2025' is not a year from 1583 to 4099"},
        {{""}, "'' is not a year from 1583 to 4099"},
        {{"99999999999999999999"}, "'99999999999999999999' is not a year from 1583 to 4099"},
        {{"2025", "2026"}, "give one YEAR or --from, not more"},
        {{"2025", "--from", "2025-01-01"}, "give one YEAR or --from, not more"},
        {{"--from", "2025-02-29"}, "'2025-02-29' is not a day YYYY-MM-DD of a year from 1583 to 4099"},
        {{"--from", "25-12-31"}, "'25-12-31' is not a day YYYY-MM-DD of a year from 1583 to 4099"},
        {{"--from", "2025-1-031"}, "'2025-1-031' is not a day YYYY-MM-DD of a year from 1583 to 4099"},
        {{"--from"}, "option '--from' needs a value"},
        {{"--table"}, "option '--table' needs a value"},
        {{"--year", "2025"}, "unknown option '--year'"},
        {{"--join", "menoli.dat"}, "--join and --output go together"},
        {{"--output", "joined.dat"}, "--join and --output go together"},
        {{"--join", "menoli.dat", "--output", "joined.dat", "2025"},
         "--join takes the twelve months from a day, not a YEAR"},
        {{"--fallback", "2025"}, "--fallback goes with --table"},
        {{"--commonest", "c.dat", "2025"}, "--commonest goes with --join"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Error);
        EXPECT_EQ(ParseCommandLine(c.Arguments).Error, c.Error);
    }
}

}  // namespace

}  // namespace talvani
