#include "tools/check/report.h"
#include "tools/check/testprinters.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

std::vector<MonthDay> FirstDaysOfJanuary(uint16_t count) {
    std::vector<MonthDay> days;
    for (uint16_t day = 1; day <= count; ++day)
        days.push_back({1, day});
    return days;
}

struct ReportCase {
    const char* name;
    CheckResult result;
    QStringList lines;
};

const ReportCase ReportCases[] = {
    {"FindingsThenSummary",
     {{{3, Severity::Error, "bad"}, {4, Severity::Warning, "odd"}, {9, Severity::Note, "fyi"}}, 0, 2, 0, FirstDaysOfJanuary(2)},
     {"menoli.dat:3: error: bad", "menoli.dat:4: warning: odd", "menoli.dat:9: note: fyi",
      "menoli.dat: 2 entries; 2 of 366 days have no entry: 1 Jan, 2 Jan"}},
    {"PercentSignsInAMessageStayAsTheyAre", {{{1, Severity::Error, "'%1' %2"}}, 1, 0, 0, {}},
     {"menoli.dat:1: error: '%1' %2", "menoli.dat: the program stops at line 1 after 0 entries (0 more after it); every day of the year has one"}},
    {"OneEntryAndEveryDayTaken", {{}, 0, 1, 0, {}}, {"menoli.dat: 1 entry; every day of the year has one"}},
    {"ADozenDaysAreNamedInPart", {{}, 0, 0, 0, FirstDaysOfJanuary(12)},
     {"menoli.dat: 0 entries; 12 of 366 days have no entry: 1 Jan, 2 Jan, 3 Jan, 4 Jan, 5 Jan, 6 Jan, ..."}},
    {"ProgramStops", {{}, 12, 8, 3, FirstDaysOfJanuary(1)},
     {"menoli.dat: the program stops at line 12 after 8 entries (3 more after it); 1 of 366 days has no entry: 1 Jan"}},
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class ReportTable : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportTable, Lines) {
    const ReportCase& c = GetParam();
    EXPECT_EQ(ReportLines(QStringLiteral("menoli.dat"), c.result), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportTable, testing::ValuesIn(ReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Printable, ControlCharactersBecomeTheirPictures) {
    EXPECT_EQ(Printable(QString::fromUtf8("a\x1b[31m\x1a\x7f\0b", 10)), QString::fromUtf8("a␛[31m␚␡␀b"));
    EXPECT_EQ(Printable(QStringLiteral("Αγάπη \t")), QString::fromUtf8("Αγάπη ␉"));
}

}  // namespace

}  // namespace talvani
