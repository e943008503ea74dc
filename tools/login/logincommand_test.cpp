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
        {"daily once", {"--daily", "--daily"}, true, {"--daily"}},
        {"other options are talvani's", {"--help"}, false, {"--help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const LoginCommand command = ParseLoginCommand(c.Arguments);
        EXPECT_EQ(command.Daily, c.Daily);
        EXPECT_EQ(command.NoticeArguments, c.NoticeArguments);
    }
}

}  // namespace

}  // namespace talvani
