#include "platform/core/errors.h"
#include "platform/core/strtoint.h"

#include <gtest/gtest.h>
#include <optional>

namespace talvani {

namespace {

struct IntCase {
    const char* name;
    std::string_view text;
    std::optional<int32_t> value;  // nullopt: a conversion error
};

const IntCase IntCases[] = {
    {"TwoDigits", "12", 12},
    {"LeadingZero", "05", 5},
    {"DoubleZero", "00", 0},
    {"LeadingBlanks", "  7", 7},
    {"BlankThenZero", " 0", 0},
    {"Plus", "+42", 42},
    {"Minus", "-1", -1},
    {"MinusZero", "-0", 0},
    {"Dollar", "$FF", 255},
    {"DollarLower", "$ff", 255},
    {"X", "x10", 16},
    {"ZeroX", "0x1A", 26},
    {"Max", "2147483647", INT32_MAX},
    {"Min", "-2147483648", INT32_MIN},
    {"HexMax", "$7FFFFFFF", INT32_MAX},
    {"ManyLeadingZeros", "000000000000000000001", 1},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", "  ", std::nullopt},
    {"TrailingBlank", "1 ", std::nullopt},
    {"DigitThenLetter", "1a", std::nullopt},
    {"SignOnly", "-", std::nullopt},
    {"DollarOnly", "$", std::nullopt},
    {"XOnly", "x", std::nullopt},
    {"ZeroXOnly", "0x", std::nullopt},
    {"SignedHex", "-$10", std::nullopt},
    {"DoubleSign", "--1", std::nullopt},
    {"TabIsNoBlank", "\t1", std::nullopt},
    {"BadHexDigit", "$G", std::nullopt},
    {"Overflow", "2147483648", std::nullopt},
    {"Underflow", "-2147483649", std::nullopt},
    {"HexOverflow", "$80000000", std::nullopt},
    {"HugeNumber", "99999999999999999999999", std::nullopt},
    {"NulByte", std::string_view("1\0", 2), std::nullopt},
    {"Letters", "abc", std::nullopt},
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class StrToIntTable : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTable, ConvertsOrFails) {
    const IntCase& c = GetParam();
    int32_t value = 0;
    ASSERT_EQ(TryStrToInt(c.text, value), c.value.has_value());
    if (c.value) {
        EXPECT_EQ(value, *c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToIntTable, testing::ValuesIn(IntCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrToInt, ErrorNamesTheTextAsGiven) {
    try {
        StrToInt(QStringLiteral(" abc"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("' abc' is not a valid integer value"));
    }
    EXPECT_EQ(StrToInt(QStringLiteral("$FF")), 255);
    // Greek digits-lookalikes and other non-ASCII text never convert.
    EXPECT_THROW(StrToInt(QStringLiteral("１２")), EConvertError);
}

}  // namespace

}  // namespace talvani
