#include "tools/search-provider/providercommand.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct CommandCase {
    const char* name;
    std::vector<std::string> arguments;
    int idleSeconds;
    std::optional<std::string> show;
    bool help;
    std::string error;
};

const CommandCase CommandCases[] = {
    {"None", {}, DefaultIdleSeconds, std::nullopt, false, ""},
    {"Idle", {"--idle-seconds", "2"}, 2, std::nullopt, false, ""},
    {"IdleLongest", {"--idle-seconds", "86400"}, 86400, std::nullopt, false, ""},
    {"Show", {"--show", "name:Αικατερίνη"}, DefaultIdleSeconds, "name:Αικατερίνη", false, ""},
    {"Help", {"--help"}, DefaultIdleSeconds, std::nullopt, true, ""},
    {"IdleZero", {"--idle-seconds", "0"}, DefaultIdleSeconds, std::nullopt, false,
     "--idle-seconds takes a whole number of seconds from 1 to 86400, not '0'"},
    {"IdleTooLong", {"--idle-seconds", "86401"}, DefaultIdleSeconds, std::nullopt, false,
     "--idle-seconds takes a whole number of seconds from 1 to 86400, not '86401'"},
    {"IdleNotANumber", {"--idle-seconds", "2s"}, DefaultIdleSeconds, std::nullopt, false,
     "--idle-seconds takes a whole number of seconds from 1 to 86400, not '2s'"},
    {"IdleWithoutValue", {"--idle-seconds"}, DefaultIdleSeconds, std::nullopt, false, "option '--idle-seconds' needs a value"},
    {"ShowWithoutValue", {"--show"}, DefaultIdleSeconds, std::nullopt, false, "option '--show' needs a value"},
    {"ShowTwice", {"--show", "a", "--show", "b"}, DefaultIdleSeconds, "a", false, "option '--show' is given twice"},
    {"ShowAndIdle", {"--show", "a", "--idle-seconds", "2"}, 2, "a", false,
     "--show opens a window and takes no --idle-seconds"},
    {"Unknown", {"--verbose"}, DefaultIdleSeconds, std::nullopt, false, "unknown option '--verbose'"},
};

TEST(ProviderCommand, ReadsTheArguments) {
    for (const CommandCase& c : CommandCases) {
        const ProviderCommand command = ParseProviderCommand(c.arguments);
        EXPECT_EQ(command.IdleSeconds, c.idleSeconds) << c.name;
        EXPECT_EQ(command.Show, c.show) << c.name;
        EXPECT_EQ(command.Help, c.help) << c.name;
        EXPECT_EQ(command.Error, c.error) << c.name;
    }
}

}  // namespace

}  // namespace talvani
