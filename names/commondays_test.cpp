#include "names/commondays.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

TEST(NextCommonDay, TheFirstDayOfThemAll) {
    const std::vector<DatedLine> lines = {
        {sys_days(2027y / April / 21), "Αλεξάνδρα"},
        {sys_days(2027y / June / 10), "Αλέξανδρος, Αντωνίνα"},
        {sys_days(2027y / August / 30), "Αλέξανδρος, Αλεξάνδρα"},
    };
    const NameIndex index(lines, {{"Αλεξάνδρα", "Αλεξάνδρα"}, {"Αλέξανδρος", "Αλέξανδρος"}, {"Αντωνίνα", "Αντωνίνα"}});
    EXPECT_EQ(NextCommonDay(index, {"Αλέξανδρος"}), sys_days(2027y / June / 10));
    EXPECT_EQ(NextCommonDay(index, {"Αλεξάνδρα", "Αλέξανδρος"}), sys_days(2027y / August / 30));
    EXPECT_EQ(NextCommonDay(index, {"Αλεξάνδρα", "Αντωνίνα"}), std::nullopt);
    EXPECT_EQ(NextCommonDay(index, {}), std::nullopt);
}

// Every shared day, once though a name has two lines on it.
TEST(CommonDays, EachSharedDayOnce) {
    const std::vector<DatedLine> lines = {
        {sys_days(2027y / January / 6), "Φώτιος, Φωτεινή"},
        {sys_days(2027y / January / 6), "Φωτεινή (Θεοφάνεια)"},
        {sys_days(2027y / February / 26), "Φωτεινή (Αγίας Φωτεινής)"},
        {sys_days(2027y / August / 12), "Φώτιος, Φωτεινή"},
    };
    const NameIndex index(lines, {{"Φώτιος", "Φώτιος"}, {"Φωτεινή", "Φωτεινή"}});
    const std::vector<NameDay> both = CommonDays(index, {"Φωτεινή", "Φώτιος"});
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[0], (NameDay{sys_days(2027y / January / 6), "Φώτιος, Φωτεινή"}));
    EXPECT_EQ(both[1].Day, sys_days(2027y / August / 12));
    EXPECT_EQ(CommonDays(index, {"Φωτεινή"}).size(), 3U);
    EXPECT_TRUE(CommonDays(index, {}).empty());
}

}  // namespace

}  // namespace talvani
