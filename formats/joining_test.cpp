#include "formats/joining.h"

#include <gtest/gtest.h>

#include <deque>

namespace talvani {

using namespace std::chrono;

namespace {

const Commonness Common({"Γεώργιος", "Κωνσταντίνος", "Ελένη", "Αναστάσιος", "Ειρήνη"});

struct Movable {
    month_day Date;
    const char* Text;
};

std::string Joined(const std::vector<Movable>& movable, std::string_view user) {
    std::deque<MovableEntry> entries;
    std::vector<DatedEntry> dated;
    for (const Movable& m : movable) {
        entries.push_back({0, std::nullopt, m.Text, 1, std::nullopt});
        dated.push_back({sys_days(2027y / m.Date), &entries.back()});
    }
    return JoinedNameDays(dated, user, Common);
}

TEST(JoinedNameDays, CommonestFirstAndTheUsersOrderKept) {
    struct Case {
        const char* Name;
        std::vector<Movable> Lines;
        std::string User;
        std::string Expected;
    };
    const Case cases[] = {
        {"a commoner movable name leads",
         {{May / 5, "Αναστάσιος, Λάμπρος (Πάσχα)"}},
         "0505Ειρήνη (Αγίας Ειρήνης)\n",
         "0505Αναστάσιος, Λάμπρος (Πάσχα)\n0505Ειρήνη (Αγίας Ειρήνης)\n"},
        {"a commoner user name stays first, feasts stay last",
         {{May / 21, "Φωτεινή (Σαμαρείτιδος)"}},
         "0521Κωνσταντίνος, Ελένη\n0521(Αγίων Πατέρων)\n",
         "0521Κωνσταντίνος, Ελένη\n0521Φωτεινή (Σαμαρείτιδος)\n0521(Αγίων Πατέρων)\n"},
        {"the line's commonest name counts, wherever it stands",
         {{May / 21, "Φωτεινή, Ελένη"}},
         "0521Ειρήνη\n",
         "0521Φωτεινή, Ελένη\n0521Ειρήνη\n"},
        {"a feast with no names comes after every name of the day",
         {{May / 3, "(Δευτέρα του Πάσχα)"}, {May / 3, "Γεώργιος (Αγίου Γεωργίου)"}},
         "0503Τιμόθεος, Μαύρα\n0504Πελαγία\n",
         "0503Γεώργιος (Αγίου Γεωργίου)\n0503Τιμόθεος, Μαύρα\n0504Πελαγία\n0503(Δευτέρα του Πάσχα)\n"},
        {"movable lines of a day that no user line takes: commonest first",
         {{May / 3, "(Δευτέρα του Πάσχα)"}, {May / 3, "Λάμπρος"}, {May / 3, "Γεώργιος"}},
         "0101x\n",
         "0101x\n0503Γεώργιος\n0503Λάμπρος\n0503(Δευτέρα του Πάσχα)\n"},
        {"the user's own order is kept even where it is not commonest first",
         {{May / 5, "Κωνσταντίνος"}},
         "0505Ειρήνη\n0505Γεώργιος\n",
         "0505Κωνσταντίνος\n0505Ειρήνη\n0505Γεώργιος\n"},
        {"names off the list: the movable line first",
         {{April / 11, "Λάζαρος"}},
         "0411Αντίπας\n",
         "0411Λάζαρος\n0411Αντίπας\n"},
        {"a movable feast goes before the user's feast of the day",
         {{April / 11, "(Σάββατο του Λαζάρου)"}},
         "0411(Αγίου Αντύπα)\n",
         "0411(Σάββατο του Λαζάρου)\n0411(Αγίου Αντύπα)\n"},
        {"other days, blank lines and comments of the user untouched",
         {{June / 1, "Τριάδα"}},
         "\n0505Ειρήνη\n   \n",
         "\n0505Ειρήνη\n   \n0601Τριάδα\n"},
        {"dates as Talvani reads them; CR LF and Windows-1253 pass as they are",
         {{May / 5, "Ειρήνη"}},
         " 5 5\xe5\r\n0\r505x\n",
         "0505Ειρήνη\n 5 5\xe5\r\n0\r505x\n"},
        {"a last line without its end gets one before what follows",
         {{May / 5, "(Πάσχα)"}},
         "0505Ειρήνη",
         "0505Ειρήνη\n0505(Πάσχα)\n"},
        {"an empty file of the user's",
         {{May / 5, "Αναστάσιος"}},
         "",
         "0505Αναστάσιος\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Joined(c.Lines, c.User), c.Expected);
    }
}

// Where Talvani stops reading, nothing placed after it would be seen.
TEST(JoinedNameDays, NothingInTheUsersFileHidesTheMovableLines) {
    struct Case {
        const char* Name;
        std::string User;
        std::string Expected;
    };
    const Case cases[] = {
        {"Ctrl-Z", "0101a\n\x1a" "0505Ειρήνη (after the end)\n",
         "0101a\n0505Αναστάσιος\n0505(Πάσχα)\n\x1a" "0505Ειρήνη (after the end)\n"},
        {"a month that is not a number", "0505Ειρήνη\n1a05bad\n0505(Αγίων)\n",
         "0505Αναστάσιος\n0505Ειρήνη\n0505(Πάσχα)\n1a05bad\n0505(Αγίων)\n"},
        {"a line too short for its day", "0505Ειρήνη\n05\n",
         "0505Αναστάσιος\n0505Ειρήνη\n0505(Πάσχα)\n05\n"},
        {"an error on the first line", "x\n0505Ειρήνη\n",
         "0505Αναστάσιος\n0505(Πάσχα)\nx\n0505Ειρήνη\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Joined({{May / 5, "Αναστάσιος"}, {May / 5, "(Πάσχα)"}}, c.User), c.Expected);
    }
}

// The day view and the login's joined file must never disagree on a day.
TEST(JoinedDayLines, OneDayOfTheJoinedFile) {
    // Easter is 2 May in 2027 and 16 April in 2028.
    const std::vector<MovableEntry> table = {
        {0, std::nullopt, "(Κυριακή του Πάσχα)", 1, std::nullopt},
        {0, std::nullopt, "Αναστάσιος, Λάμπρος (Πάσχα)", 2, std::nullopt},
        {1, April / 23, "Γεώργιος (Αγίου Γεωργίου)", 3, std::nullopt},
        {1, std::nullopt, "(Δευτέρα του Πάσχα)", 4, std::nullopt},
        {2, April / 25, "Μάρκος (Αποστόλου Μάρκου)", 5, std::nullopt},
        {-7, std::nullopt, "(Κυριακή των Βαΐων)", 6, std::nullopt},
    };
    const std::vector<FixedLine> fixed = {
        {May / 2, "Ειρήνη (Αγίας Ειρήνης)"}, {May / 3, "Τιμόθεος, Μαύρα"}, {May / 2, "Αθανάσιος"},
        {April / 16, "Γαληνή"},               {May / 2, "(Αγίων Πάντων)"},   {May / 2, "Κωνσταντίνος"},
        {April / 23, "Βαλέριος"},             {April / 23, "(Αγίου Βαλερίου)"},
    };
    struct Case {
        const char* Name;
        sys_days Day;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"Easter: each movable line before the first no commoner, the file's order kept",
         sys_days(2027y / May / 2),
         {"Αναστάσιος, Λάμπρος (Πάσχα)", "Ειρήνη (Αγίας Ειρήνης)", "Αθανάσιος", "(Κυριακή του Πάσχα)",
          "(Αγίων Πάντων)", "Κωνσταντίνος"}},
        {"a fixed date moved to Easter Monday, commonest first",
         sys_days(2027y / May / 3),
         {"Γεώργιος (Αγίου Γεωργίου)", "Τιμόθεος, Μαύρα", "(Δευτέρα του Πάσχα)"}},
        {"the movable lines of the day's own year",
         sys_days(2028y / April / 16),
         {"Αναστάσιος, Λάμπρος (Πάσχα)", "Γαληνή", "(Κυριακή του Πάσχα)"}},
        {"a day of fixed lines alone, in their order",
         sys_days(2028y / May / 2),
         {"Ειρήνη (Αγίας Ειρήνης)", "Αθανάσιος", "(Αγίων Πάντων)", "Κωνσταντίνος"}},
        {"St George's own date in a year that moves him: where he went, as a feast of the day",
         sys_days(2027y / April / 23),
         {"Βαλέριος", "(Αγίου Γεωργίου: φέτος 3 Μαΐου)", "(Αγίου Βαλερίου)"}},
        {"St Mark's own date on Palm Sunday: where he went, after the Sunday",
         sys_days(2027y / April / 25),
         {"(Κυριακή των Βαΐων)", "(Αποστόλου Μάρκου: φέτος 4 Μαΐου)"}},
        {"St George on his own date in a year that keeps him there",
         sys_days(2028y / April / 23),
         {"Γεώργιος (Αγίου Γεωργίου)", "Βαλέριος", "(Αγίου Βαλερίου)"}},
        {"a day of nothing", sys_days(2027y / June / 9), {}},
    };
    std::string file;
    for (const FixedLine& line : fixed)
        file += NameDayLine(sys_days(2027y / line.Date), line.Text) + '\n';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(JoinedDayLines(fixed, table, Common, c.Day), c.Expected);

        const year_month_day date(c.Day);
        const std::string joined = JoinedTwelveMonths(table, date, file, Common);
        const std::string prefix = NameDayLine(c.Day, "");
        std::vector<std::string> ofDay;
        for (size_t at = 0; at < joined.size();) {
            const size_t end = joined.find('\n', at);
            if (joined.compare(at, prefix.size(), prefix) == 0)
                ofDay.push_back(joined.substr(at + prefix.size(), end - at - prefix.size()));
            at = end + 1;
        }
        EXPECT_EQ(ofDay, c.Expected);
    }
}

TEST(Commonness, RanksTheLinesCommonestName) {
    struct Case {
        const char* Text;
        size_t Rank;
    };
    const Case cases[] = {
        {"Γεώργιος, Γεωργία (Αγίου Γεωργίου)", 0},
        {"Φωτεινή,Ελένη", 2},
        {"  Ειρήνη  ", 4},
        {"Λάζαρος (Σάββατο του Λαζάρου)", Common.Unlisted()},
        {"(Ανάληψη, Γεώργιος)", Common.FeastOnly()},
        {"  (Πεντηκοστή)", Common.FeastOnly()},
        {"", Common.FeastOnly()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Common.RankOf(c.Text), c.Rank);
    }
}

}  // namespace

}  // namespace talvani
