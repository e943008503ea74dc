#include "search/searchsource.h"

#include "base/fileerror.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(DescriptionOf(source, katerina), "Thursday 25 November · Αγίας Αικατερίνης");
    today = 2027y / November / 26;
    EXPECT_EQ(DescriptionOf(source, katerina), "Saturday 25 November · Αγίας Αικατερίνης");
    EXPECT_EQ(DescriptionOf(source, contact), "(none)");
    scratch.Write("contacts", "Κατερίνα\tΚατερίνα Παπαδοπούλου\tΑικατερίνη\n");
    EXPECT_EQ(DescriptionOf(source, contact), "Saturday 25 November");
}

TEST(SearchSource, InstalledDataMissing) {
    const ScratchFolder scratch;
    EXPECT_THROW(SearchSource({{}, scratch.Path()}, (scratch.Path() / "contacts").string(),
                              [](const std::string&) {}, [] { return 2026y / December / 15; }),
                 FileError);
}

}  // namespace

}  // namespace talvani
