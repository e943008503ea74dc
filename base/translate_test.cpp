#include "base/translate.h"

#include <gtest/gtest.h>
#include <string>

namespace talvani {

namespace {

using namespace std::string_literals;

struct FormatCase {
    const char* Name;
    std::string Format;
    std::string Expected;
};

class Formatting : public testing::TestWithParam<FormatCase> {};

// Filled in with "one" and "two", as a catalogue's format may ask for them.
TEST_P(Formatting, FillsInTheTextsAsTheFormatAsks) {
    EXPECT_EQ(Formatted(GetParam().Format, "one"s, "two"), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Translate, Formatting,
    testing::Values(FormatCase{"InTurn", "%s and %s", "one and two"},
                    FormatCase{"Reordered", "%2$s before %1$s", "two before one"},
                    FormatCase{"PercentSign", "100%% %s", "100% one"},
                    // A broken translation shows what it asks for rather than nothing or another text.
                    FormatCase{"PastTheTexts", "%s %s %s", "one two %s"},
                    FormatCase{"PositionPastTheTexts", "%3$s", "%3$s"},
                    FormatCase{"PositionZero", "%0$s", "%0$s"},
                    FormatCase{"OtherDirective", "%d %s", "%d one"},
                    FormatCase{"PercentAtTheEnd", "%s %", "one %"},
                    FormatCase{"HugePosition", "%99999999999999999999$s", "%99999999999999999999$s"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.Name); });

// A NUL in a name from a file stays in the message, where the message
// shows it printable, and what follows it is not cut off.
TEST(Translate, TextsGoInWhole) {
    EXPECT_EQ(Formatted("'%s' is not", "+7\0x"s), "'+7\0x' is not"s);
}

// Without a catalogue for the locale, the English source itself.
TEST(Translate, EnglishWithoutACatalogue) {
    const char* english = "no name day known for %s";
    EXPECT_EQ(Tr(english), english);
    EXPECT_STREQ(TrPlural("%s entry", "%s entries", 1), "%s entry");
    EXPECT_STREQ(TrPlural("%s entry", "%s entries", 2), "%s entries");
}

}  // namespace

}  // namespace talvani
