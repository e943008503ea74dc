#include "formats/commonness.h"
#include "formats/easter.h"
#include "base/atomicwrite.h"
#include "formats/joining.h"
#include "formats/movabletable.h"
#include "formats/namedayfile.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace talvani {

using namespace std::chrono;

namespace {

const std::string Data = TALVANI_DATA_DIR;

// The lines of each day, MMDD to texts, of a file as the login start writes it.
std::map<std::string, std::vector<std::string>> LinesByDay(const std::string& joined) {
    std::map<std::string, std::vector<std::string>> days;
    std::istringstream in(joined);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            days[line.substr(0, 4)].push_back(line.substr(4));
    return days;
}

std::string MonthDay(sys_days day) {
    return NameDayLine(day, "");
}

// What the notice shows at the top of each day, over years of Easters.
TEST(ShippedData, EachDayLeadsWithItsCommonestNameAndNamesComeBeforeFeasts) {
    const std::vector<MovableEntry> table = ReadMovableTable(Data + "/movable.dat");
    const std::string fixed = ReadNameDayFile(Data + "/menoli.dat");
    const Commonness commonness = ReadCommonness(Data + "/commonest.dat");
    for (int y = 2024; y <= 2035; ++y) {
        SCOPED_TRACE(y);
        const auto byDay = LinesByDay(
            JoinedTwelveMonths(table, year(y) / January / 1, fixed, commonness));
        for (const auto& [day, lines] : byDay) {
            SCOPED_TRACE(day);
            size_t commonest = commonness.FeastOnly();
            bool feastSeen = false;
            for (const std::string& text : lines) {
                const size_t rank = commonness.RankOf(text);
                commonest = std::min(commonest, rank);
                EXPECT_FALSE(feastSeen && rank != commonness.FeastOnly()) << "names after a feast: " << text;
                feastSeen = feastSeen || rank == commonness.FeastOnly();
            }
            EXPECT_EQ(commonness.RankOf(lines.front()), commonest) << "the day starts with " << lines.front();
        }
        const sys_days easter(OrthodoxEaster(year(y)));
        const sys_days george = std::max(sys_days(year(y) / April / 23), easter + days(1));
        EXPECT_TRUE(byDay.at(MonthDay(easter)).front().starts_with("Αναστάσιος")) << byDay.at(MonthDay(easter)).front();
        EXPECT_TRUE(byDay.at(MonthDay(george)).front().starts_with("Γεώργιος")) << byDay.at(MonthDay(george)).front();
    }
}

}  // namespace

}  // namespace talvani
