#include "base/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace talvani {

namespace {

struct PrintableCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

void PrintTo(const PrintableCase& c, std::ostream* os) { *os << c.name; }

const PrintableCase PrintableCases[] = {
    {"PlainText", "menoli.dat", "menoli.dat"},
    {"Greek", "Αναστάσιος", "Αναστάσιος"},
    {"CharacterOutsideTheBasicPlane", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"TitleAndColourSequences", "\x1b]0;title\x07\x1b[31m", "␛]0;title␇␛[31m"},
    {"NulInTheMiddle", std::string("a\0b", 3), "a␀b"},
    {"LineEndsAndTab", "a\r\n\tb", "a␍␊␉b"},
    {"Delete", "\x7f", "␡"},
    {"C1ControlsInUtf8", "\xC2\x9B" "2J\xC2\x9D" "0;t\xC2\x9C\xC2\x80", "\uFFFD2J\uFFFD0;t\uFFFD\uFFFD"},
    {"NoBreakSpaceAfterThem", "\xC2\xA0\xC2\xAB", "\xC2\xA0\xC2\xAB"},
    {"Windows1253Byte", "\xe1\xeb", "\uFFFD\uFFFD"},
    {"CutShortAtTheEnd", "\xCE", "\uFFFD"},
    {"Overlong", "\xC0\xAF", "\uFFFD\uFFFD"},
    {"Surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    {"ValidAfterInvalid", "\xFF\xCE\xB1", "\uFFFDα"},
};

class PrintableTable : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTable, Shown) {
    EXPECT_EQ(PrintableText(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintableTable, testing::ValuesIn(PrintableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace talvani
