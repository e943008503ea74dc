#include "names/nameindex.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

using Names = std::vector<std::string>;

sys_days Day(int y, unsigned m, unsigned d) {
    return sys_days(year(y) / month(m) / day(d));
}

// A few lines and a names table in the shipped files' shapes.
const std::vector<DatedLine> Lines = {
    {Day(2027, 1, 6), "Φώτιος, Φωτεινή, Φώτης, Φώφη"},
    {Day(2027, 1, 6), "Ιορδάνης, Ιορδάνα, Ουρανία"},
    {Day(2027, 1, 6), "(Θεοφάνεια)"},
    {Day(2027, 2, 26), "Φωτεινή, Φωτεινός (Αγίας Φωτεινής)"},
    {Day(2027, 5, 30), "Φωτεινή, Φωτεινός (Κυριακή της Σαμαρείτιδος)"},
    {Day(2027, 11, 25), "Αικατερίνη, Κατερίνα, Καίτη (Αγίας Αικατερίνης)"},
    {Day(2027, 12, 26), "Τιμόθεος, Μαύρα"},
};

const std::vector<NameRow> Table = {
    {"Φώτιος", "Φώτιος"}, {"Φώτης", "Φώτιος"},     {"Φωτεινή", "Φωτεινή"},  {"Φώφη", "Φωτεινή"},
    {"Ουρανία", "Ουρανία"}, {"Ιορδάνης", "Ιορδάνης"}, {"Ιορδάνα", "Ιορδάνα"}, {"Αικατερίνη", "Αικατερίνη"},
    {"Κατίνα", "Αικατερίνη"}, {"Kate", "Αικατερίνη"}, {"Alex", "Φώτιος"},     {"Alex", "Φωτεινή"},
};

const NameIndex& Index() {
    static const NameIndex index(Lines, Table);
    return index;
}

struct FormCase {
    const char* name;
    const char* form;
    Names calendarNames;
};

const FormCase FormCases[] = {
    {"CalendarNameItself", "Φωτεινή", {"Φωτεινή"}},
    {"FormInTheTable", "Φώφη", {"Φωτεινή"}},
    {"TableFormOnNoLine", "Κατίνα", {"Αικατερίνη"}},
    {"FormOnlyOnALineBelongsToItsFirstName", "Καίτη", {"Αικατερίνη"}},
    {"TableNameOnAnotherNamesLine", "Ουρανία", {"Ουρανία"}},
    {"LineOfNamesNoTableKnows", "Μαύρα", {"Τιμόθεος"}},
    {"FirstNameNoTableKnows", "Τιμόθεος", {"Τιμόθεος"}},
    {"FormOfSeveralNames", "Alex", {"Φώτιος", "Φωτεινή"}},
    {"FormInLatinLetters", "kate", {"Αικατερίνη"}},
    {"GreekFormByItsSound", "Katerina", {"Αικατερίνη"}},
    {"GreekFormByItsSoundDoubled", "Katerinna", {"Αικατερίνη"}},
    {"CaseAndAccents", "ΚΑΙΤΗ", {"Αικατερίνη"}},
    // η as h, υ as u: read so when the sounds find nothing.
    {"FormTypedByLook", "fwteinh", {"Φωτεινή"}},
    {"FormTypedByLookInCapitals", "FWFH", {"Φωτεινή"}},
    {"FeastIsNoName", "Θεοφάνεια", {}},
    {"UnknownName", "Μαρία", {}},
};

TEST(NameIndex, FindsTheCalendarNamesOfAForm) {
    for (const FormCase& c : FormCases)
        EXPECT_EQ(Index().CalendarNamesOf(c.form), c.calendarNames) << c.name;
}

TEST(NameIndex, DatesInDateOrderWithTheirLines) {
    const std::vector<NameDay> expected = {
        {Day(2027, 1, 6), "Φώτιος, Φωτεινή, Φώτης, Φώφη"},
        {Day(2027, 2, 26), "Φωτεινή, Φωτεινός (Αγίας Φωτεινής)"},
        {Day(2027, 5, 30), "Φωτεινή, Φωτεινός (Κυριακή της Σαμαρείτιδος)"},
    };
    EXPECT_EQ(Index().DatesOf("Φωτεινή"), expected);
    EXPECT_EQ(Index().DatesOf("Ουρανία"), (std::vector<NameDay>{{Day(2027, 1, 6), "Ιορδάνης, Ιορδάνα, Ουρανία"}}));
    EXPECT_TRUE(Index().DatesOf("Μαρία").empty());
}

// Φώτιος and Φωτεινή share a line on 6 January: it comes once.
TEST(NameIndex, NameDaysOfAFormOfSeveralNamesOnceEach) {
    const std::vector<NameDay> days = Index().NameDaysOf("Alex");
    ASSERT_EQ(days.size(), 3U);
    EXPECT_EQ(days[0].Day, Day(2027, 1, 6));
    EXPECT_EQ(days[1].Day, Day(2027, 2, 26));
}

TEST(NameIndex, UserTableReplacesTheFormsItGives) {
    const NameIndex index(Lines, Table, {{"alex", "Ουρανία"}, {"Kate", "Ιορδάνα"}, {"Καίτη", "Τιμόθεος"}});
    EXPECT_EQ(index.CalendarNamesOf("Alex"), Names{"Ουρανία"});
    EXPECT_EQ(index.CalendarNamesOf("Kate"), Names{"Ιορδάνα"});
    // A form a line gives yields to the user's table too.
    EXPECT_EQ(index.CalendarNamesOf("Καίτη"), Names{"Τιμόθεος"});
    EXPECT_EQ(index.CalendarNamesOf("Φώφη"), Names{"Φωτεινή"});
}

TEST(NameIndex, NearestCalendarNamesOnlySuggest) {
    EXPECT_TRUE(Index().CalendarNamesOf("Fotena").empty());
    EXPECT_EQ(Index().NearestCalendarNames("Fotena"), Names{"Φωτεινή"});
    EXPECT_TRUE(Index().NearestCalendarNames("Zbigniew").empty());
    EXPECT_TRUE(Index().NearestCalendarNames("").empty());
}

// A hint puts first what the text most plainly starts, then the names
// more widely held, then the nearer.
struct HintCase {
    const char* name;
    const char* form;
    std::vector<std::string> commonestFirst;
    Names nearest;
};

const HintCase HintCases[] = {
    {"NearestWithoutCommonness", "Foti", {}, {"Φώτιος", "Φωτεινή"}},
    {"CommonerFirst", "Foti", {"Φωτεινή", "Φώτιος"}, {"Φωτεινή", "Φώτιος"}},
    // Κατερ... starts more of Κατερίνα than Φωτ... of Φωτεινή, however common.
    {"WhatItStartsBeforeCommonness", "Katerinoula", {"Φωτεινή"}, {"Αικατερίνη"}},
    {"ByLook", "Katerinh", {}, {"Αικατερίνη"}},
    {"NothingNear", "Zbigniew", {"Φωτεινή"}, {}},
};

TEST(NameIndex, NearestCalendarNamesRankWhatTheTextStartsAndCommonNames) {
    for (const HintCase& c : HintCases)
        EXPECT_EQ(Index().NearestCalendarNames(c.form, Commonness(c.commonestFirst), 2), c.nearest) << c.name;
}

struct PrefixCase {
    const char* name;
    const char* prefix;
    size_t count;
    Names calendarNames;
};

const PrefixCase PrefixCases[] = {
    {"GreekWithoutAccents", "Κατ", 8, {"Αικατερίνη"}},
    {"ShortestFormsFirst", "φωτ", 8, {"Φώτιος", "Φωτεινή"}},
    {"WhatTheTextMeansComesFirst", "Φωτεινή", 8, {"Φωτεινή"}},
    {"ExactFormOfSeveralNames", "ALEX", 8, {"Φώτιος", "Φωτεινή"}},
    {"AtMostCount", "Φωτ", 1, {"Φώτιος"}},
    {"LatinForm", "kat", 8, {"Αικατερίνη"}},
    {"BySound", "Fot", 8, {"Φώτιος", "Φωτεινή"}},
    {"BySoundLonger", "Katerin", 8, {"Αικατερίνη"}},
    {"ByLook", "iordanh", 8, {"Ιορδάνης"}},
    // Φοτ sounds as Φωτ does, but Greek is found as written.
    {"GreekNotBySound", "Φοτ", 8, {}},
    {"FeastIsNoName", "Θεοφ", 8, {}},
    {"NothingStartsSo", "Zbig", 8, {}},
    {"Empty", "", 8, {}},
    {"Blanks", "   ", 8, {}},
    {"NotUtf8", "Κατ\xff", 8, {}},
    {"LongerThanAnyForm", "Κατερίνακατερίνακατερίνακατερίνακατερίνα", 8, {}},
};

TEST(NameIndex, CalendarNamesStartingWithTypedText) {
    for (const PrefixCase& c : PrefixCases)
        EXPECT_EQ(Index().CalendarNamesStartingWith(c.prefix, c.count), c.calendarNames) << c.name;
}

// A form of a name with no day in the span leads to nothing.
TEST(NameIndex, CalendarNamesStartingWithOnlyNamesWithDays) {
    std::vector<NameRow> table = Table;
    table.push_back({"Μαριάνθη", "Μαρία"});
    const NameIndex index(Lines, table);
    EXPECT_EQ(index.CalendarNamesOf("Μαριάνθη"), Names{"Μαρία"});
    EXPECT_TRUE(index.CalendarNamesStartingWith("Μαρ", 8).empty());
    EXPECT_TRUE(index.CalendarNamesStartingWith("Μαριάνθη", 8).empty());
}

TEST(NameIndex, CountsFormsAndKeys) {
    // The table's forms, the calendar names and the forms only the lines
    // give (Φωτεινός, Καίτη, Κατερίνα, Τιμόθεος, Μαύρα).
    EXPECT_EQ(Index().FormCount(), 16U);
    EXPECT_GT(Index().KeyCount(), 0U);
    EXPECT_LE(Index().KeyCount(), Index().FormCount());
}

}  // namespace

}  // namespace talvani
