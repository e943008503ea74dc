#include "base/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvani {

namespace {

using namespace std::chrono;

const std::vector<OptionRule> Options = {{"from", 'f', true}, {"contacts", 0, false}, {"output", 'o', true}};

// The options given, as "name=value" or "name", then "|" and the operands.
std::string Shown(const ParsedArguments& parsed) {
    std::string shown;
    for (const GivenOption& option : parsed.Options)
        shown += option.Name + (option.Value.empty() ? "" : "=" + option.Value) + " ";
    shown += "|";
    for (const std::string& operand : parsed.Operands)
        shown += " " + operand;
    return shown;
}

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string shown;  // as Shown gives it; empty where it fails
    std::string error;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

const ParseCase ParseCases[] = {
    {"Nothing", {}, "|", ""},
    {"ValueAfter", {"--from", "2026-01-02", "Ελένη"}, "from=2026-01-02 | Ελένη", ""},
    {"ValueAfterEquals", {"--from=2026-01-02"}, "from=2026-01-02 |", ""},
    {"EmptyValueAfterEquals", {"--output=", "x"}, "output | x", ""},
    {"ValueThatLooksLikeAnOption", {"--output", "--contacts"}, "output=--contacts |", ""},
    {"ShortAlias", {"-o", "out.ics", "-f", "2026-01-02"}, "output=out.ics from=2026-01-02 |", ""},
    {"Flag", {"--contacts", "Νίκος"}, "contacts | Νίκος", ""},
    {"OperandsInAnyPlace", {"a", "--contacts", "b"}, "contacts | a b", ""},
    {"DoubleDashEndsOptions", {"--", "--contacts", "-h"}, "| --contacts -h", ""},
    {"DashAlone", {"-"}, "| -", ""},
    {"EmptyOperand", {""}, "| ", ""},
    {"NegativeNumber", {"-5"}, "| -5", ""},
    {"UnknownLong", {"--frm", "x"}, "", "unknown option '--frm'"},
    {"UnknownLongWithValue", {"--frm=x"}, "", "unknown option '--frm'"},
    {"UnknownShort", {"-x"}, "", "unknown option '-x'"},
    {"ShortLettersTogether", {"-of"}, "", "unknown option '-of'"},
    {"LongNameWithOneDash", {"-from", "x"}, "", "unknown option '-from'"},
    {"ShortAliasNotLong", {"--o", "x"}, "", "unknown option '--o'"},
    {"MissingValue", {"--from"}, "", "option '--from' needs a value"},
    {"MissingValueOfShort", {"-o"}, "", "option '--output' needs a value"},
    {"ValueOfFlag", {"--contacts=yes"}, "", "option '--contacts' takes no value"},
    {"ValueOfHelp", {"--help=yes"}, "", "option '--help' takes no value"},
    {"FirstFaultKept", {"-x", "--from"}, "", "unknown option '-x'"},
};

class ParseArgumentsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseArgumentsTest, SplitsOptionsAndOperands) {
    const ParseCase& c = GetParam();
    const ParsedArguments parsed = ParseArguments(c.arguments, Options);
    EXPECT_EQ(parsed.Error, c.error);
    if (c.error.empty()) {
        EXPECT_EQ(Shown(parsed), c.shown);
    }
    EXPECT_FALSE(parsed.Help);
    EXPECT_FALSE(parsed.Version);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseArgumentsTest, testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseArgumentsTest, HelpAndVersionForEveryProgram) {
    EXPECT_TRUE(ParseArguments({"-h"}, {}).Help);
    EXPECT_TRUE(ParseArguments({"x", "--help"}, {}).Help);
    EXPECT_TRUE(ParseArguments({"--version"}, {}).Version);
    EXPECT_FALSE(ParseArguments({"--", "--help"}, {}).Help);
    EXPECT_FALSE(ParseArguments({"-V"}, {}).Version);
}

struct DayCase {
    const char* text;
    std::optional<year_month_day> day;
};

TEST(ParseDayTest, TakesOnlyDaysOfTheCalendar) {
    const DayCase cases[] = {
        {"2026-03-25", 2026y / March / 25},
        {"2024-02-29", 2024y / February / 29},
        {"2026-02-29", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"2026-3-25", std::nullopt},
        {"2026/03/25", std::nullopt},
        {"2026-03-2x", std::nullopt},
        {"+026-03-25", std::nullopt},
        {"2026-03-25 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(ParseDay(c.text), c.day) << c.text;
}

TEST(DigitsTest, TakesOnlyPlainDecimalDigits) {
    EXPECT_EQ(Digits("0"), 0);
    EXPECT_EQ(Digits("0042"), 42);
    EXPECT_EQ(Digits("2147483647"), 2147483647);
    EXPECT_EQ(Digits("2147483648"), std::nullopt);
    EXPECT_EQ(Digits("-1"), std::nullopt);
    EXPECT_EQ(Digits("+1"), std::nullopt);
    EXPECT_EQ(Digits(" 1"), std::nullopt);
    EXPECT_EQ(Digits("1a"), std::nullopt);
    EXPECT_EQ(Digits(""), std::nullopt);
}

}  // namespace

}  // namespace talvani
