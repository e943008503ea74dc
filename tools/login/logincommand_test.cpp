#include "tools/login/logincommand.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

TEST(ParseLoginCommand, DailyFirstTheRestForTalvani) {
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        bool Daily;
        std::vector<std::string> NoticeArguments;
    };
    const Case cases[] = {
        {"none", {}, false, {}},
        {"the display time", {"500", "x"}, false, {"500", "x"}},
        {"daily", {"--daily"}, true, {}},
        {"daily with a display time", {"--daily", "500", "x"}, true, {"500", "x"}},
        {"daily only in first place", {"500", "--daily"}, false, {"500", "--daily"}},
        {"daily given twice", {"--daily", "--daily"}, true, {}},
        {"a display time with a sign", {"-500", "x"}, false, {"-500", "x"}},
        {"a display time in hexadecimal with a sign", {"-$1F4", "x"}, false, {"-$1F4", "x"}},
        {"dashes before talvani's arguments", {"--daily", "--", "--x", "y"}, true, {"--x", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const LoginCommand command = ParseLoginCommand(c.Arguments);
        EXPECT_EQ(command.Daily, c.Daily);
        EXPECT_EQ(command.NoticeArguments, c.NoticeArguments);
        EXPECT_EQ(command.Error, "");
    }
}

TEST(ParseLoginCommand, OurOptionsAreAnsweredAsEveryProgramAnswersThem) {
    EXPECT_TRUE(ParseLoginCommand({"--help"}).Help);
    EXPECT_TRUE(ParseLoginCommand({"-h"}).Help);
    EXPECT_TRUE(ParseLoginCommand({"--version"}).Version);
    EXPECT_EQ(ParseLoginCommand({"--dayly"}).Error, "unknown option '--dayly'");
    EXPECT_EQ(ParseLoginCommand({"--daily=yes"}).Error, "option '--daily' takes no value");
}

}  // namespace

}  // namespace talvani
