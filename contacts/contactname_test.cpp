// Names made fit for one line: blanks, controls, the cut, the first word.
#include "contacts/contactname.h"
#include "repeated.h"
#include "contacts/readlimits.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct NameCase {
    const char* Name;
    std::string Given;
    std::string Clean;
    size_t Chars;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.Name;
}

const NameCase NameCases[] = {
    {"Plain", "Γιώργος", "Γιώργος", 7},
    {"Empty", "", "", 0},
    {"OnlyBlanks", " \t\r\n ", "", 0},
    {"Trimmed", "  Ελένη Κ  ", "Ελένη Κ", 7},
    {"RunsOfBlanksMadeOne", "Ελένη \t\n  Κ", "Ελένη Κ", 7},
    {"ControlsAreBlanks", "A\x01" "B\x7f" "C", "A B C", 5},
    {"C1ControlsAreBlanks", "A\xC2\x85" "B", "A B", 3},
    {"NoBreakSpaceIsABlank", "Μαρία\xC2\xA0Κ", "Μαρία Κ", 7},
    {"LineSeparatorsAreBlanks", "A\xE2\x80\xA8" "B\xE2\x80\xA9" "C", "A B C", 5},
    {"OtherSpacesKept", "A\xE2\x80\x83" "B", "A\xE2\x80\x83" "B", 3},
    {"LatinWithAccentsKept", "\xC2\xA9\xC3\xA9", "\xC2\xA9\xC3\xA9", 2},
    {"CombiningMarksCountedAsCharacters", "A\xCC\x81", "A\xCC\x81", 2},
    {"JustShortEnough", Repeated("ω", MaxNameChars), Repeated("ω", MaxNameChars), MaxNameChars},
    {"CutAtTheLimit", Repeated("ω", 10000), Repeated("ω", MaxNameChars), 10000},
    {"CutNotWithinACharacter", "a" + Repeated("😀", 300), "a" + Repeated("😀", MaxNameChars - 1), 301},
    {"CutLeavesNoBlankAtTheEnd", Repeated("x", MaxNameChars - 1) + "  yz", Repeated("x", MaxNameChars - 1), MaxNameChars + 2},
};

class NameTest : public testing::TestWithParam<NameCase> {};

TEST_P(NameTest, Clean) {
    const CleanName clean(GetParam().Given);
    EXPECT_EQ(clean.Text, GetParam().Clean);
    EXPECT_EQ(clean.Chars, GetParam().Chars);
    EXPECT_EQ(clean.WasCut(), GetParam().Chars > MaxNameChars);
}

INSTANTIATE_TEST_SUITE_P(ContactName, NameTest, testing::ValuesIn(NameCases),
                         [](const testing::TestParamInfo<NameCase>& info) { return info.param.Name; });

TEST(ContactName, FirstWord) {
    EXPECT_EQ(FirstWord("Γιώργος Νικόλαος Π"), "Γιώργος");
    EXPECT_EQ(FirstWord("Σοφία"), "Σοφία");
    EXPECT_EQ(FirstWord(""), "");
}

}  // namespace

}  // namespace talvani
