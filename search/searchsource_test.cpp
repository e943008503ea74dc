#include "search/searchsource.h"

#include "base/fileerror.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace talvani {

using namespace std::chrono;

namespace {

const DataFolders Shipped{{}, TALVANI_DATA_DIR};

std::string DescriptionOf(SearchSource& source, const std::string& id) {
    const std::optional<SearchResult> result = source.Current().ResultOf(id);
    return result ? result->Description : "(none)";
}

TEST(SearchSource, ShippedDataAndNoCache) {
    const ScratchFolder scratch;
    SearchSource source(Shipped, (scratch.Path() / "contacts").string(), [](const std::string&) {},
                        [] { return 2026y / December / 15; });
    const std::vector<SearchResult> results = source.Current().Find({"Κατερίνα"});
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results.front().Id, "name:Αικατερίνη");
    EXPECT_TRUE(source.Current().Find({"Kevin"}).empty());
}

// The index follows the day; the contacts follow the cache. The dates in
// English: the suite runs under LC_ALL=C.UTF-8.
TEST(SearchSource, BuiltAgainOnANewDayAndANewCache) {
    const ScratchFolder scratch;
    const std::string cache = (scratch.Path() / "contacts").string();
    year_month_day today = 2027y / November / 25;
    SearchSource source(Shipped, cache, [](const std::string&) {}, [&] { return today; });
    const std::string katerina = "name:Αικατερίνη";
    const std::string contact = "contact:Κατερίνα Παπαδοπούλου";
    EXPECT_EQ(DescriptionOf(source, katerina), "Today, Thursday 25 November · Αγίας Αικατερίνης");
    today = 2027y / November / 26;
    EXPECT_EQ(DescriptionOf(source, katerina), "Saturday 25 November · Αγίας Αικατερίνης");
    EXPECT_EQ(DescriptionOf(source, contact), "(none)");
    scratch.Write("contacts", "Κατερίνα\tΚατερίνα Παπαδοπούλου\tΑικατερίνη\n");
    EXPECT_EQ(DescriptionOf(source, contact), "Saturday 25 November · Αικατερίνη");
}

struct PrefixCase {
    const char* name;
    const char* text;
    std::vector<std::string> ids;  // what the results must hold; none at all where empty
};

// Typed text over the shipped data and a cache: a run of one letter is no
// beginning of a name, in any spelling, and finds no contact either.
const PrefixCase PrefixCases[] = {
    {"TwoLetters", "kk", {}},
    {"OneLetterThrice", "kkk", {}},
    {"ChiThrice", "xxx", {}},
    {"VowelThrice", "aaa", {}},
    {"ZetaThrice", "zzz", {}},
    {"OneSoundThrice", "eieiei", {}},
    {"GreekLetterThrice", "κκκ", {}},
    {"Latin", "kat", {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου"}},
    {"Greek", "κατ", {"name:Αικατερίνη", "contact:Κατερίνα Παπαδοπούλου"}},
    {"Greeklish", "giorg", {"name:Γεώργιος", "contact:Γιώργος Κατσαρός"}},
    {"OtherSpelling", "yior", {"name:Γεώργιος", "contact:Γιώργος Κατσαρός"}},
    {"DoubledLetter", "ioann", {"name:Ιωάννης"}},
    {"ManyNames", "xri", {"name:Χρήστος"}},
};

TEST(SearchSource, TypedTextFindsTheNamesItStarts) {
    const ScratchFolder scratch;
    const std::string cache = scratch.Write("contacts",
                                            "Κατερίνα\tΚατερίνα Παπαδοπούλου\tΑικατερίνη\n"
                                            "Γιώργος\tΓιώργος Κατσαρός\n"
                                            "Άννα\tΆννα Ζαχαρίου\n");
    SearchSource source(Shipped, cache, [](const std::string&) {}, [] { return 2026y / December / 15; });
    for (const PrefixCase& c : PrefixCases) {
        const std::vector<SearchResult> results = source.Current().Find({c.text});
        std::vector<std::string> ids;
        for (const SearchResult& result : results)
            ids.push_back(result.Id);
        if (c.ids.empty()) {
            EXPECT_TRUE(ids.empty()) << c.name << ": " << testing::PrintToString(ids);
        }
        for (const std::string& id : c.ids)
            EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end())
                << c.name << ": no " << id << " in " << testing::PrintToString(ids);
    }
}

std::vector<std::string> IdsFound(SearchSource& source, const char* text) {
    std::vector<std::string> ids;
    for (const SearchResult& result : source.Current().Find({text}))
        ids.push_back(result.Id);
    return ids;
}

// The day words over the shipped data, in the login start's order: on
// Easter its movable names lead; they follow the day as it changes.
TEST(SearchSource, DayWordsFollowTheDay) {
    const ScratchFolder scratch;
    year_month_day today = 2027y / May / 1;
    SearchSource source(Shipped, (scratch.Path() / "contacts").string(), [](const std::string&) {},
                        [&] { return today; });
    const std::vector<std::string> easter = IdsFound(source, "αύριο");
    ASSERT_GE(easter.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(easter.begin(), easter.begin() + 3),
              (std::vector<std::string>{"name:Αναστάσιος", "name:Αναστασία", "name:Λάμπρος"}));
    today = 2027y / May / 2;
    EXPECT_EQ(IdsFound(source, "σήμερα"), easter);
    EXPECT_EQ(IdsFound(source, "today"), easter);
    EXPECT_NE(IdsFound(source, "tomorrow"), easter);
}

TEST(SearchSource, InstalledDataMissing) {
    const ScratchFolder scratch;
    EXPECT_THROW(SearchSource({{}, scratch.Path()}, (scratch.Path() / "contacts").string(),
                              [](const std::string&) {}, [] { return 2026y / December / 15; }),
                 FileError);
}

}  // namespace

}  // namespace talvani
