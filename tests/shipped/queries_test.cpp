#include "formats/movabletable.h"
#include "names/namedata.h"
#include "names/givennames.h"
#include "names/nameindex.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace talvani {

using namespace std::chrono;

// The table of queries as people type them (queries.tsv) through the name
// index over the shipped data: each row strictly, save the rows marked
// pending, which may still be wrong but must not stay marked once right.
namespace {

const char* const Groups[] = {"official", "everyday", "greeklish", "latin", "trap"};
const char* const AtLeast = "...";
const char* const Pending = "pending";

struct Query {
    std::string where;  // queries.tsv:line
    std::string group;
    std::string text;
    std::vector<std::string> expected;  // sorted; none for a trap
    bool atLeast = false;               // the found names need only include them
    bool pending = false;
};

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    size_t end = text.find(separator);
    while (end != std::string::npos) {
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
        end = text.find(separator, start);
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The rows, or a failure for each one that breaks the layout.
std::vector<Query> ReadQueries() {
    std::vector<Query> queries;
    size_t number = 0;
    for (const std::string& line : ReadLines(TALVANI_QUERIES)) {
        ++number;
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::string where = "queries.tsv:" + std::to_string(number);
        const std::vector<std::string> fields = Split(line, "\t");
        if (fields.size() < 3 || fields.size() > 4 || (fields.size() == 4 && fields[3] != Pending)) {
            ADD_FAILURE() << where << ": not group, query, expected names and an optional pending mark";
            continue;
        }
        Query query{where, fields[0], fields[1], {}, false, fields.size() == 4};
        if (std::ranges::find(Groups, query.group) == std::end(Groups))
            ADD_FAILURE() << where << ": no group '" << query.group << "'";
        if (fields[2] != "-")
            query.expected = Split(fields[2], ", ");
        if (!query.expected.empty() && query.expected.back() == AtLeast) {
            query.expected.pop_back();
            query.atLeast = true;
        }
        std::ranges::sort(query.expected);
        queries.push_back(std::move(query));
    }
    return queries;
}

const std::vector<Query>& Queries() {
    static const std::vector<Query> queries = ReadQueries();
    return queries;
}

const NameData& ShippedData() {
    static const NameData data = ReadNameData({{}, TALVANI_DATA_DIR}, 2027y / January / 1);
    return data;
}

const NameIndex& ShippedIndex() {
    static const NameIndex index(ShippedData().Lines, ShippedData().Names);
    return index;
}

bool FindsWhatItShould(const Query& query, std::vector<std::string> found) {
    std::ranges::sort(found);
    if (!query.atLeast)
        return found == query.expected;
    return !query.expected.empty() && std::ranges::includes(found, query.expected);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "nothing" : text;
}

TEST(ShippedQueries, RowsAreWellFormed) {
    std::set<std::string> calendarNames;
    for (const NameRow& row : ShippedData().Names)
        calendarNames.insert(row.CalendarName);
    std::set<std::string> seen;
    for (const Query& query : Queries()) {
        EXPECT_TRUE(seen.insert(query.text).second) << query.where << ": '" << query.text << "' again";
        // A misspelt expectation would make a row that can never be right.
        for (const std::string& name : query.expected)
            EXPECT_TRUE(calendarNames.contains(name)) << query.where << ": '" << name << "' is no calendar name";
        EXPECT_FALSE(query.group == "trap" && !query.expected.empty()) << query.where << ": a trap finds nothing";
        EXPECT_FALSE(query.atLeast && query.expected.empty()) << query.where << ": at least what?";
    }
}

// As talvani-when looks a query up: each name of a double name on its own.
std::vector<std::string> CalendarNamesOfQuery(std::string_view text) {
    std::vector<std::string> found;
    for (const std::string& given : GivenNamesOf(ShippedIndex(), text))
        for (std::string& name : ShippedIndex().CalendarNamesOf(given))
            if (std::find(found.begin(), found.end(), name) == found.end())
                found.push_back(std::move(name));
    return found;
}

// Prints the tally of each group, "right of total", for tests/shipped/tally.
TEST(ShippedQueries, FindTheirCalendarNames) {
    std::map<std::string, std::pair<int, int>> tally;
    std::ostringstream stillPending;
    for (const Query& query : Queries()) {
        const std::vector<std::string> found = CalendarNamesOfQuery(query.text);
        const bool right = FindsWhatItShould(query, found);
        auto& [rightCount, total] = tally[query.group];
        rightCount += right ? 1 : 0;
        ++total;
        if (!query.pending)
            EXPECT_TRUE(right) << query.where << ": '" << query.text << "' finds " << Joined(found) << ", not "
                               << Joined(query.expected);
        else if (right)
            ADD_FAILURE() << query.where << ": '" << query.text << "' is right now: take its pending mark off";
        else
            stillPending << "  " << query.where << " " << query.group << " '" << query.text << "' finds "
                         << Joined(found) << "\n";
    }
    if (!stillPending.str().empty())
        std::cout << "Pending rows, still wrong:\n" << stillPending.str();
    for (const char* group : Groups) {
        const auto [rightCount, total] = tally[group];
        std::cout << "tally\t" << group << "\t" << rightCount << " of " << total << "\n";
    }
}


// Days that the published name-day lists and the church calendar agree on
// for common names: the other form on its day, and the secondary days.
struct AgreedDay {
    const char* name;
    const char* calendarName;
    year_month_day day;  // in the twelve months from 1 January 2027
};

const AgreedDay AgreedDays[] = {
    {"MaleFormBesideTheFemale", "Παρασκευάς", 2027y / July / 26},
    {"TheodoreTheGeneral", "Θεόδωρος", 2027y / February / 8},
    {"NativityOfTheTheotokosMary", "Μαρία", 2027y / September / 8},
    {"NativityOfTheTheotokosPanagiotis", "Παναγιώτης", 2027y / September / 8},
    {"NativityOfTheTheotokosDespina", "Δέσποινα", 2027y / September / 8},
    {"JoachimAndAnna", "Άννα", 2027y / September / 9},
    {"JamesSonOfAlphaeus", "Ιάκωβος", 2027y / October / 9},
    {"ChryseOfTheThreeHierarchsDay", "Χρυσή", 2027y / January / 30},
    {"PhotiosTheGreatPhotini", "Φωτεινή", 2027y / February / 6},
    {"TheSamaritanPhotios", "Φώτιος", 2027y / February / 26},
    {"AlexandraTheQueenAlexia", "Αλεξία", 2027y / April / 21},
    {"BrightTuesdayNicholas", "Νικόλαος", 2027y / May / 4},
    {"BrightTuesdayIrene", "Ειρήνη", 2027y / May / 4},
    {"JulianaJulia", "Ιουλία", 2027y / December / 21},
    {"AristotleAndLeander", "Αριστοτέλης", 2027y / May / 14},
    {"OdysseusTheNewMartyr", "Οδυσσέας", 2027y / July / 7},
    {"ArtemiosArtemis", "Άρτεμις", 2027y / October / 20},
    {"SundayOfGregoryPalamas", "Γρηγόριος", 2027y / March / 28},
    {"ChryseAtChristmas", "Χρυσή", 2027y / December / 25},
    {"AnnunciationAngeliki", "Αγγελική", 2027y / March / 25},
    {"ArgyriosArgyri", "Αργυρή", 2027y / May / 11},
    {"OlympiaTheNunMartyr", "Ολυμπιάδα", 2027y / May / 11},
    {"XanthippeAndPolyxeneXanthi", "Ξανθή", 2027y / September / 23},
    {"SeraphimOfPhanari", "Σεραφείμ", 2027y / December / 4},
    {"MainDayStays", "Παρασκευή", 2027y / July / 26},
    {"StGeorgeAfterEaster", "Γεώργιος", 2027y / May / 3},
};

TEST(ShippedDates, AgreedDaysOfCommonNames) {
    for (const AgreedDay& agreed : AgreedDays) {
        const std::vector<NameDay> days = ShippedIndex().DatesOf(agreed.calendarName);
        EXPECT_TRUE(std::ranges::any_of(days, [&](const NameDay& day) { return day.Day == sys_days(agreed.day); }))
            << agreed.name << ": " << agreed.calendarName;
    }
}

}  // namespace

}  // namespace talvani
