#include "tools/movable/joininputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvani {

namespace {

struct InputsCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> paths;  // in the order a message would name them
};

const InputsCase InputsCases[] = {
    {"InstalledTableAndList",
     {"--join", "mine.dat", "--output", "out.dat"},
     {"mine.dat", "/share/commonest.dat", "/share/movable.dat"}},
    {"OwnTableAloneIsRead",
     {"--table", "t.dat", "--join", "mine.dat", "--output", "out.dat"},
     {"mine.dat", "/share/commonest.dat", "t.dat"}},
    {"FallbackMayReadTheInstalledTableToo",
     {"--table", "t.dat", "--fallback", "--join", "mine.dat", "--output", "out.dat"},
     {"mine.dat", "/share/commonest.dat", "t.dat", "/share/movable.dat"}},
    {"OwnListInPlaceOfTheInstalledOne",
     {"--commonest", "c.dat", "--join", "mine.dat", "--output", "out.dat"},
     {"mine.dat", "c.dat", "/share/movable.dat"}},
};

class JoinInputsTable : public testing::TestWithParam<InputsCase> {};

TEST_P(JoinInputsTable, EveryFileReadIsGuarded) {
    const MovableCommand command = ParseCommandLine(GetParam().arguments);
    ASSERT_EQ(command.Error, "");
    std::vector<std::string> paths;
    for (const InputFile& input : JoinInputs(command, "/share"))
        paths.push_back(input.Path);
    EXPECT_EQ(paths, GetParam().paths);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinInputsTable, testing::ValuesIn(InputsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace talvani
