#include "formats/yearentries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvani {

using namespace std::chrono;

namespace {

const std::vector<MovableEntry> Table = {
    {0, std::nullopt, "Αναστάσιος (Κυριακή του Πάσχα)", 1, std::nullopt},
    {1, April / 23, "Γεώργιος (Αγίου Γεωργίου)", 2, std::nullopt},
    {2, April / 25, "Μάρκος (Αποστόλου Μάρκου)", 3, std::nullopt},
    {-8, std::nullopt, "Λάζαρος (Σάββατο του Λαζάρου)", 4, std::nullopt},
    {0, std::nullopt, "Λάμπρος", 5, std::nullopt},
    {-80, December / 31, "(Τελευταία του έτους)", 6, std::nullopt},
};

std::vector<std::string> Lines(const std::vector<DatedEntry>& entries) {
    std::vector<std::string> lines;
    for (const DatedEntry& entry : entries)
        lines.push_back(NameDayLine(entry));
    return lines;
}

year_month_day DayOfLine(int y, size_t line) {
    for (const DatedEntry& entry : EntriesOfYear(Table, year(y))) {
        if (entry.Entry->Line == line)
            return entry.Day;
    }
    return {};
}

// 23 April, or Easter Monday when 23 April is on or before Easter Sunday.
TEST(EntriesOfYear, StGeorge) {
    struct Case {
        int Year;
        year_month_day Expected;
    };
    const Case cases[] = {
        {2024, 2024y / May / 6},    // Easter 5 May: Monday after
        {2025, 2025y / April / 23}, // Easter 20 April: Wednesday of Bright Week
        {2026, 2026y / April / 23}, // Easter 12 April
        {2027, 2027y / May / 3},    // Easter 2 May
        {2006, 2006y / April / 24}, // Easter on 23 April itself
        {2022, 2022y / April / 25}, // Easter 24 April
        {2001, 2001y / April / 23}, // Easter 15 April
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Year);
        EXPECT_EQ(DayOfLine(c.Year, 2), c.Expected);
    }
}

// 25 April, or Easter Tuesday when that is later; so never on the Easter
// Monday St George is moved to.
TEST(EntriesOfYear, StMark) {
    struct Case {
        int Year;
        year_month_day Expected;
    };
    const Case cases[] = {
        {2024, 2024y / May / 7},    // Easter 5 May
        {2022, 2022y / April / 26}, // Easter 24 April: St George on the 25th
        {2006, 2006y / April / 25}, // Easter 23 April: the 25th is Easter Tuesday
        {2025, 2025y / April / 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Year);
        EXPECT_EQ(DayOfLine(c.Year, 3), c.Expected);
    }
}

TEST(EntriesOfYear, DateOrderThenTableOrder) {
    EXPECT_EQ(Lines(EntriesOfYear(Table, 2025y)),
              (std::vector<std::string>{"0412Λάζαρος (Σάββατο του Λαζάρου)", "0420Αναστάσιος (Κυριακή του Πάσχα)",
                                        "0420Λάμπρος", "0423Γεώργιος (Αγίου Γεωργίου)",
                                        "0425Μάρκος (Αποστόλου Μάρκου)", "1231(Τελευταία του έτους)"}));
}

// On 31 December the coming days are the next year's: its Easter, not this one's.
TEST(EntriesOfTwelveMonthsFrom, TakesEachDayFromItsOwnYear) {
    EXPECT_EQ(Lines(EntriesOfTwelveMonthsFrom(Table, 2025y / December / 31)),
              (std::vector<std::string>{"1231(Τελευταία του έτους)", "0404Λάζαρος (Σάββατο του Λαζάρου)",
                                        "0412Αναστάσιος (Κυριακή του Πάσχα)", "0412Λάμπρος",
                                        "0423Γεώργιος (Αγίου Γεωργίου)", "0425Μάρκος (Αποστόλου Μάρκου)"}));
    // From Easter Monday on, this Easter is past and the next one is in.
    EXPECT_EQ(Lines(EntriesOfTwelveMonthsFrom(Table, 2025y / April / 21)),
              (std::vector<std::string>{"0423Γεώργιος (Αγίου Γεωργίου)", "0425Μάρκος (Αποστόλου Μάρκου)",
                                        "1231(Τελευταία του έτους)", "0404Λάζαρος (Σάββατο του Λαζάρου)",
                                        "0412Αναστάσιος (Κυριακή του Πάσχα)", "0412Λάμπρος"}));
}

std::vector<std::string> Lines(const std::vector<DatedLine>& lines) {
    std::vector<std::string> texts;
    for (const DatedLine& line : lines)
        texts.push_back(NameDayLine(line.Day, line.Text));
    return texts;
}

// A fixed feast's own date tells where the feast went in a year that moves
// it, in Greek whatever the locale; a year that keeps it there has no line.
TEST(MovedFeastsOfYear, TellWhereTheFeastWent) {
    struct Case {
        const char* Name;
        int Year;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"Easter 2 May: both moved", 2027,
         {"0423(Αγίου Γεωργίου: φέτος 3 Μαΐου)", "0425(Αποστόλου Μάρκου: φέτος 4 Μαΐου)"}},
        {"Easter on 23 April: St George a day later, St Mark kept", 2006, {"0423(Αγίου Γεωργίου: φέτος 24 Απριλίου)"}},
        {"Easter 24 April: St George on St Mark's day, St Mark after", 2022,
         {"0423(Αγίου Γεωργίου: φέτος 25 Απριλίου)", "0425(Αποστόλου Μάρκου: φέτος 26 Απριλίου)"}},
        {"Easter 22 April: Easter Monday is 23 April itself", 1984, {}},
        {"Easter 12 April: neither moved", 2026, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Lines(MovedFeastsOfYear(Table, year(c.Year))), c.Expected);
    }
}

// Lines that move together are told once, by the feast among them; a line
// with no feast by its names; a Sunday kept in a span of days never moves.
TEST(MovedFeastsOfYear, OneLineForTheLinesThatMoveTogether) {
    const std::vector<MovableEntry> table = {
        {1, April / 23, "Γεώργιος, Γεωργία", 1, std::nullopt},
        {1, April / 23, "(Αγίου Γεωργίου)", 2, std::nullopt},
        {1, April / 23, "(Τροπαιοφόρου)", 3, std::nullopt},
        {50, April / 30, "Τριάδα, Τριάς", 4, std::nullopt},
        {0, April / 1, "(Κυριακή των Μυροφόρων)", 5, April / 7},
    };
    EXPECT_EQ(Lines(MovedFeastsOfYear(table, 2027y)),
              (std::vector<std::string>{"0423(Αγίου Γεωργίου: φέτος 3 Μαΐου)", "0430(Τριάδα, Τριάς: φέτος 21 Ιουνίου)"}));
}

// The line is on the fixed date, so it is in the twelve months when that
// date is, wherever the feast went.
TEST(MovedFeastsOfTwelveMonthsFrom, ByTheFixedDate) {
    struct Case {
        const char* Name;
        year_month_day First;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"St George's date the last of the span, the feast and St Mark's date past it", 2026y / April / 24,
         {"0423(Αγίου Γεωργίου: φέτος 3 Μαΐου)"}},
        {"the span from the date itself", 2027y / April / 23,
         {"0423(Αγίου Γεωργίου: φέτος 3 Μαΐου)", "0425(Αποστόλου Μάρκου: φέτος 4 Μαΐου)"}},
        {"the date past, the feast still to come", 2027y / April / 26, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Lines(MovedFeastsOfTwelveMonthsFrom(Table, c.First)), c.Expected);
    }
}

// Twelve months from 29 February end on the last day of the next February.
TEST(EntriesOfTwelveMonthsFrom, LeapDay) {
    const std::vector<MovableEntry> lastDay = {{-80, February / 28, "x", 1, std::nullopt}};
    EXPECT_EQ(Lines(EntriesOfTwelveMonthsFrom(lastDay, 2024y / February / 29)), std::vector<std::string>{"0228x"});
}

}  // namespace

}  // namespace talvani
