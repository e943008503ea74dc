#include "tools/check/calendar.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

TEST(Calendar, TheYearHas366DaysWith29February) {
    const std::vector<MonthDay> days = DaysOfLeapYear();
    ASSERT_EQ(days.size(), 366U);
    EXPECT_EQ(days.front(), (MonthDay{1, 1}));
    EXPECT_EQ(days[59], (MonthDay{2, 29}));
    EXPECT_EQ(days.back(), (MonthDay{12, 31}));
}

TEST(Calendar, DaysOfTheYear) {
    EXPECT_TRUE(IsDayOfYear(2, 29));
    EXPECT_TRUE(IsDayOfYear(12, 31));
    EXPECT_FALSE(IsDayOfYear(2, 30));
    EXPECT_FALSE(IsDayOfYear(6, 31));
    EXPECT_FALSE(IsDayOfYear(1, 0));
    EXPECT_FALSE(IsDayOfYear(0, 1));
    EXPECT_FALSE(IsDayOfYear(13, 1));
    EXPECT_FALSE(IsDayOfYear(-1, -1));
}

TEST(Calendar, NamesAreEnglishWhateverTheLocale) {
    EXPECT_EQ(MonthName(6), QStringLiteral("June"));
    EXPECT_EQ(ShortDate({1, 5}), QStringLiteral("5 Jan"));
    EXPECT_EQ(ShortDate({12, 31}), QStringLiteral("31 Dec"));
}

}  // namespace

}  // namespace talvani
