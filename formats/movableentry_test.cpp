#include "formats/movableentry.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

TEST(ParseTableLine, CommentsAndBlankLinesHoldNothing) {
    for (const char* line : {"", "   ", "\t", "# a comment", "#0 not an entry"}) {
        SCOPED_TRACE(line);
        const TableLine parsed = ParseTableLine(line, 1);
        EXPECT_FALSE(parsed.Entry);
        EXPECT_EQ(parsed.Error, "");
    }
}

TEST(ParseTableLine, Entries) {
    struct Case {
        const char* Name;
        const char* Line;
        MovableEntry Expected;
    };
    const Case cases[] = {
        {"Easter", "0 Αναστάσιος (Πάσχα)", {0, std::nullopt, "Αναστάσιος (Πάσχα)", 7, std::nullopt}},
        {"after, signed", "+7\tΘωμάς (Κυριακή του Θωμά)", {7, std::nullopt, "Θωμάς (Κυριακή του Θωμά)", 7, std::nullopt}},
        {"after, unsigned", "39 (Ανάληψη)", {39, std::nullopt, "(Ανάληψη)", 7, std::nullopt}},
        {"before", "-8 Λάζαρος", {-8, std::nullopt, "Λάζαρος", 7, std::nullopt}},
        {"blanks around the text", "-7   Βάιος  \t", {-7, std::nullopt, "Βάιος", 7, std::nullopt}},
        {"fixed date or later", "0423/+1 Γεώργιος", {1, April / 23, "Γεώργιος", 7, std::nullopt}},
        {"widest offsets", "-80 a", {-80, std::nullopt, "a", 7, std::nullopt}},
        {"Sunday of a span", "1226-1231/Sun Ιωσήφ", {0, December / 26, "Ιωσήφ", 7, December / 31}},
        {"Sunday of a week", "1211-1217/Sun (Προπατόρων)", {0, December / 11, "(Προπατόρων)", 7, December / 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TableLine parsed = ParseTableLine(c.Line, 7);
        EXPECT_EQ(parsed.Error, "");
        ASSERT_TRUE(parsed.Entry);
        EXPECT_EQ(*parsed.Entry, c.Expected);
    }
}

TEST(ParseTableLine, MalformedLinesSayWhatIsWrong) {
    struct Case {
        const char* Name;
        std::string Line;
        const char* Error;
    };
    const Case cases[] = {
        {"no text", "+7", "no text after '+7'"},
        {"only blanks after the day", "+7 \t ", "no text after '+7'"},
        {"a word for the day", "Πάσχα Αναστάσιος", "'Πάσχα' is not a number of days from -80 to +80"},
        {"offset too far", "+81 x", "'+81' is not a number of days from -80 to +80"},
        {"offset too far back", "-81 x", "'-81' is not a number of days from -80 to +80"},
        {"two signs", "+-1 x", "'+-1' is not a number of days from -80 to +80"},
        {"digits and more", "7a x", "'7a' is not a number of days from -80 to +80"},
        {"date without offset", "0423/ x", "'' is not a number of days from -80 to +80"},
        {"date that never comes", "0431/+1 x", "'0431' is not a date MMDD that every year has (29 February is not one)"},
        {"29 February", "0229/+1 x", "'0229' is not a date MMDD that every year has (29 February is not one)"},
        {"short date", "423/+1 x", "'423' is not a date MMDD that every year has (29 February is not one)"},
        {"Sunday without a span", "1226/Sun x", "'1226/Sun' is not a span of days MMDD-MMDD/Sun"},
        {"Sunday of a day that never comes", "1226-1232/Sun x",
         "'1232' is not a date MMDD that every year has (29 February is not one)"},
        {"Sunday span backwards", "1231-1226/Sun x", "'1231-1226' is not a span of one to seven days of one year"},
        {"Sunday span too long", "1224-1231/Sun x", "'1224-1231' is not a span of one to seven days of one year"},
        {"Sunday span across February in a leap year", "0223-0301/Sun x",
         "'0223-0301' is not a span of one to seven days of one year"},
        {"Sunday in lower case", "1226-1231/sun x",
         "'1226-1231' is not a date MMDD that every year has (29 February is not one)"},
        {"leading blank", " 0 x", "the line starts with a blank; it must start with the day"},
        {"Windows-1253 text", "0 \xc1\xed\xe1\xf3\xf4\xdc\xf3\xe9\xef\xf2", "the line is not valid UTF-8"},
        {"control byte", std::string("0 a\x1b[31mb"), "the text holds a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TableLine parsed = ParseTableLine(c.Line, 3);
        EXPECT_FALSE(parsed.Entry);
        EXPECT_EQ(parsed.Error, c.Error);
    }
}

TEST(DayOf, CountsFromEaster) {
    const sys_days easter = 2025y / April / 20;
    EXPECT_EQ(DayOf({-48, std::nullopt, "", 1, std::nullopt}, easter), sys_days(2025y / March / 3));
    EXPECT_EQ(DayOf({49, std::nullopt, "", 1, std::nullopt}, easter), sys_days(2025y / June / 8));
}

// The Sunday after Christmas, or 26 December when Christmas is a Sunday.
TEST(DayOf, SundayOfASpan) {
    const MovableEntry afterChristmas = *ParseTableLine("1226-1231/Sun Ιωσήφ", 1).Entry;
    struct Case {
        int Year;
        year_month_day Expected;
    };
    const Case cases[] = {
        {2022, 2022y / December / 26},  // Christmas on a Sunday: no Sunday from 26 to 31
        {2023, 2023y / December / 31},  // Christmas on a Monday: the last day of the span
        {2026, 2026y / December / 27},
        {2027, 2027y / December / 26},  // Christmas on a Saturday: the first day of the span
        {2033, 2033y / December / 26},  // Christmas on a Sunday again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Year);
        // Easter only gives the year.
        EXPECT_EQ(year_month_day(DayOf(afterChristmas, sys_days(year(c.Year) / April / 20))), c.Expected);
    }
}

}  // namespace

}  // namespace talvani
