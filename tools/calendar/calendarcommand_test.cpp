#include "tools/calendar/calendarcommand.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

struct CommandCase {
    const char* Name;
    std::vector<std::string> Arguments;
    CalendarCommand Expected;  // Error holds a part of the message
};

CalendarCommand With(auto change) {
    CalendarCommand command;
    change(command);
    return command;
}

class ParseCalendarCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(ParseCalendarCommandTest, ReadsTheArguments) {
    const CommandCase& c = GetParam();
    const CalendarCommand command = ParseCalendarCommand(c.Arguments);
    if (!c.Expected.Error.empty()) {
        EXPECT_NE(command.Error.find(c.Expected.Error), std::string::npos) << command.Error;
        return;
    }
    EXPECT_EQ(command.Error, "");
    EXPECT_EQ(command.Help, c.Expected.Help);
    EXPECT_EQ(command.Contacts, c.Expected.Contacts);
    EXPECT_EQ(command.FromYear, c.Expected.FromYear);
    EXPECT_EQ(command.Years, c.Expected.Years);
    EXPECT_EQ(command.RemindMinute, c.Expected.RemindMinute);
    EXPECT_EQ(command.Output, c.Expected.Output);
}

const CommandCase Cases[] = {
    {"nothing: five years from this one, to standard output", {}, {}},
    {"help", {"--help"}, With([](auto& c) { c.Help = true; })},
    {"short help", {"-h"}, With([](auto& c) { c.Help = true; })},
    {"contacts with the evening reminder", {"--contacts"}, With([](auto& c) { c.Contacts = true; })},
    {"a year and a span", {"--from-year", "2027", "--years", "2"}, With([](auto& c) {
         c.FromYear = year(2027);
         c.Years = 2;
     })},
    {"a file", {"--output", "out.ics"}, With([](auto& c) { c.Output = "out.ics"; })},
    {"a reminder at half past seven", {"--contacts", "--remind", "19:30"}, With([](auto& c) {
         c.Contacts = true;
         c.RemindMinute = 19 * 60 + 30;
     })},
    {"no reminder", {"--contacts", "--remind", "none"}, With([](auto& c) {
         c.Contacts = true;
         c.RemindMinute = std::nullopt;
     })},
    {"the last span that fits", {"--from-year", "4000", "--years", "100"}, With([](auto& c) {
         c.FromYear = year(4000);
         c.Years = 100;
     })},
    {"an unknown option", {"--yearz", "2"}, With([](auto& c) { c.Error = "unknown option '--yearz'"; })},
    {"a stray argument", {"Γιώργος"}, With([](auto& c) { c.Error = "unexpected argument 'Γιώργος'"; })},
    {"a value missing", {"--years"}, With([](auto& c) { c.Error = "option '--years' needs a value"; })},
    {"no years", {"--years", "0"}, With([](auto& c) { c.Error = "'0' is not a number of years"; })},
    {"too many years", {"--years", "101"}, With([](auto& c) { c.Error = "'101' is not a number of years"; })},
    {"a sign", {"--years", "-3"}, With([](auto& c) { c.Error = "'-3' is not a number of years"; })},
    {"a year before the Gregorian calendar", {"--from-year", "1500"},
     With([](auto& c) { c.Error = "'1500' is not a year from 1583"; })},
    {"a year that is not a number", {"--from-year", "20x7"}, With([](auto& c) { c.Error = "'20x7' is not a year"; })},
    {"a span past the last year", {"--from-year", "4099", "--years", "2"},
     With([](auto& c) { c.Error = "the years reach past 4099"; })},
    {"a reminder without contacts", {"--remind", "18:00"},
     With([](auto& c) { c.Error = "'--remind' goes with --contacts"; })},
    {"a reminder that is no time", {"--contacts", "--remind", "24:00"},
     With([](auto& c) { c.Error = "'24:00' is not a time HH:MM or none"; })},
    {"an empty file name", {"--output", ""}, With([](auto& c) { c.Error = "option '--output' needs a file name"; })},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParseCalendarCommandTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                             std::string name = info.param.Name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(ParseRemind, TimesOfTheEveningBeforeOrNone) {
    struct Case {
        const char* Text;
        bool Valid;
        std::optional<int> Minute;
    };
    const Case cases[] = {
        {"18:00", true, 18 * 60}, {"0:00", true, 0},       {"23:59", true, 23 * 60 + 59},
        {"7:05", true, 7 * 60 + 5}, {"none", true, std::nullopt}, {"24:00", false, {}},
        {"18:60", false, {}},       {"18", false, {}},       {"18:0", false, {}},
        {"-1:00", false, {}},       {"", false, {}},         {"18:00:00", false, {}},
        {"123:00", false, {}},      {"None", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const RemindTime remind = ParseRemind(c.Text);
        EXPECT_EQ(remind.Valid, c.Valid);
        if (c.Valid) {
            EXPECT_EQ(remind.Minute, c.Minute);
        }
    }
}

}  // namespace

}  // namespace talvani
