#include "tools/check/commandline.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> arguments;
    bool help;
    std::string fileName;
    std::string error;
};

const ArgumentsCase ArgumentsCases[] = {
    {"NoArgumentsMeansTheProgramsFile", {}, false, "menoli.dat", ""},
    {"OneFile", {"data/names.dat"}, false, "data/names.dat", ""},
    {"ShortHelp", {"-h"}, true, "menoli.dat", ""},
    {"LongHelp", {"--help"}, true, "menoli.dat", ""},
    {"DashIsAFileName", {"-"}, false, "-", ""},
    {"FileNameAfterDoubleDash", {"--", "--help"}, false, "--help", ""},
    {"UnknownOption", {"-x"}, false, "menoli.dat", "unknown option '-x'"},
    {"TwoFiles", {"a.dat", "b.dat"}, false, "a.dat", "only one FILE may be given"},
    {"NameThatIsNotUtf8", {"\xe1\xeb.dat"}, false, "\xe1\xeb.dat", ""},
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

class ArgumentsTable : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(ArgumentsTable, WhatTheyAskFor) {
    const ArgumentsCase& c = GetParam();
    const CommandLine got = ParseArguments(c.arguments);
    EXPECT_EQ(got.Help, c.help);
    EXPECT_EQ(got.FileName, c.fileName);
    EXPECT_EQ(got.Error, c.error);
}

TEST(MovableOption, NamesTheTableToCheck) {
    const CommandLine table = ParseArguments({"--movable", "movable.dat"});
    EXPECT_TRUE(table.Movable);
    EXPECT_EQ(table.FileName, "movable.dat");
    EXPECT_EQ(table.Error, "");
    EXPECT_EQ(ParseArguments({"--movable"}).Error, "--movable needs a FILE");
    EXPECT_FALSE(ParseArguments({"menoli.dat"}).Movable);
}

TEST(EmptyDaysOption, ListsTheDaysOfANameDayFile) {
    const CommandLine days = ParseArguments({"--empty-days", "mine.dat"});
    EXPECT_TRUE(days.EmptyDays);
    EXPECT_EQ(days.FileName, "mine.dat");
    EXPECT_EQ(days.Error, "");
    EXPECT_TRUE(ParseArguments({"--empty-days"}).EmptyDays);
    EXPECT_FALSE(ParseArguments({"mine.dat"}).EmptyDays);
    EXPECT_EQ(ParseArguments({"--empty-days", "--movable", "movable.dat"}).Error,
              "--empty-days goes with a name-day file, not --movable");
}

INSTANTIATE_TEST_SUITE_P(Cases, ArgumentsTable, testing::ValuesIn(ArgumentsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace talvani
