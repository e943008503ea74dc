#include "tools/check/linechecks.h"
#include "tools/check/testprinters.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct DateCase {
    const char* name;
    int32_t month;
    int32_t day;
    std::optional<Finding> finding;
};

Finding Warning(const char* message) {
    return {7, Severity::Warning, QString::fromUtf8(message)};
}

const DateCase DateCases[] = {
    {"FirstDay", 1, 1, std::nullopt},
    {"LastDay", 12, 31, std::nullopt},
    {"LastOfJune", 6, 30, std::nullopt},
    {"LeapDay", 2, 29, Finding{7, Severity::Note, "29 February: the entry is shown only in leap years"}},
    {"ThirtyFirstOfJune", 6, 31, Warning("June has no day 31; the entry is never shown")},
    {"ThirtiethOfFebruary", 2, 30, Warning("February has no day 30; the entry is never shown")},
    {"DayZero", 1, 0, Warning("January has no day 0; the entry is never shown")},
    {"NegativeDay", 1, -5, Warning("January has no day -5; the entry is never shown")},
    {"MonthZero", 0, 0, Warning("month 0 does not exist; the entry is never shown")},
    {"MonthThirteen", 13, 1, Warning("month 13 does not exist; the entry is never shown")},
    {"HexMonth", 255, 255, Warning("month 255 does not exist; the entry is never shown")},
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class DateTable : public testing::TestWithParam<DateCase> {};

TEST_P(DateTable, Finding) {
    const DateCase& c = GetParam();
    EXPECT_EQ(CheckDate(7, c.month, c.day), c.finding);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateTable, testing::ValuesIn(DateCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlankCase {
    const char* name;
    std::string_view bytes;
    QString message;  // empty: nothing to tell
};

const BlankCase BlankCases[] = {
    {"Empty", "", ""},
    {"SpacesAndTabs", " \t \t", ""},
    {"FormFeed", "\f", "blank line holding control byte 0x0C; the program skips it"},
    {"NulAmongSpaces", std::string_view(" \0 ", 3), "blank line holding control byte 0x00; the program skips it"},
    {"CtrlZAfterASpace", " \x1a", "blank line holding control byte 0x1A; the program skips it"},
    {"EachByteNamedOnce", "\x01\x1f\x01\t\x0b",
     "blank line holding control bytes 0x01, 0x1F, 0x0B; the program skips it"},
};

void PrintTo(const BlankCase& c, std::ostream* os) { *os << c.name; }

class BlankTable : public testing::TestWithParam<BlankCase> {};

TEST_P(BlankTable, Finding) {
    const BlankCase& c = GetParam();
    const std::optional<Finding> got = CheckBlankLine(3, c.bytes);
    if (c.message.isEmpty()) {
        EXPECT_EQ(got, std::nullopt);
    } else {
        EXPECT_EQ(got, (Finding{3, Severity::Warning, c.message}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlankTable, testing::ValuesIn(BlankCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ByteOrderMark, OnlyAtTheStartOfTheLine) {
    EXPECT_NE(CheckByteOrderMark(1, "\xef\xbb\xbf" "0101a"), std::nullopt);
    EXPECT_EQ(CheckByteOrderMark(1, "0101\xef\xbb\xbf"), std::nullopt);
    EXPECT_EQ(CheckByteOrderMark(1, "\xef\xbb"), std::nullopt);
}

}  // namespace

}  // namespace talvani
