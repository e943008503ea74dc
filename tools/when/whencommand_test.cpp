#include "tools/when/whencommand.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

using Names = std::vector<std::string>;

struct CommandCase {
    const char* name;
    std::vector<std::string> arguments;
    Names names;
    std::optional<year_month_day> from;
    bool help;
    const char* error;
    bool contacts = false;
    bool day = false;
};

const CommandCase CommandCases[] = {
    {"OneName", {"katerina"}, {"katerina"}, std::nullopt, false, ""},
    {"SeveralNames", {"Γιώργος", "Kate"}, {"Γιώργος", "Kate"}, std::nullopt, false, ""},
    {"From", {"--from", "2027-03-01", "Άννα"}, {"Άννα"}, 2027y / March / 1, false, ""},
    {"FromAfterTheNames", {"Άννα", "--from", "2028-02-29"}, {"Άννα"}, 2028y / February / 29, false, ""},
    {"EmptyNameIsAName", {""}, {""}, std::nullopt, false, ""},
    {"DashesEndTheOptions", {"--", "--from"}, {"--from"}, std::nullopt, false, ""},
    {"Help", {"--help"}, {}, std::nullopt, true, ""},
    {"ShortHelp", {"-h", "Άννα"}, {"Άννα"}, std::nullopt, true, ""},
    {"Version", {"--version"}, {}, std::nullopt, false, ""},
    {"FromWithEquals", {"--from=2027-03-01", "Άννα"}, {"Άννα"}, 2027y / March / 1, false, ""},
    {"NoName", {}, {}, std::nullopt, false, "give at least one NAME"},
    {"OnlyFrom", {"--from", "2027-03-01"}, {}, 2027y / March / 1, false, "give at least one NAME"},
    {"FromWithoutValue", {"Άννα", "--from"}, {"Άννα"}, std::nullopt, false, "option '--from' needs a value"},
    {"NoSuchDay", {"--from", "2027-02-29", "Άννα"}, {"Άννα"}, std::nullopt, false,
     "'2027-02-29' is not a day YYYY-MM-DD from 1583 to 4099"},
    {"NotADate", {"--from", "27-3-1", "Άννα"}, {"Άννα"}, std::nullopt, false,
     "'27-3-1' is not a day YYYY-MM-DD from 1583 to 4099"},
    {"YearOutOfRange", {"--from", "1582-12-31", "Άννα"}, {"Άννα"}, std::nullopt, false,
     "'1582-12-31' is not a day YYYY-MM-DD from 1583 to 4099"},
    {"UnknownOption", {"--to", "Άννα"}, {"Άννα"}, std::nullopt, false, "unknown option '--to'"},
    {"Contacts", {"--contacts"}, {}, std::nullopt, false, "", true},
    {"ContactsFrom", {"--from", "2027-03-01", "--contacts"}, {}, 2027y / March / 1, false, "", true},
    {"ContactsAndNames", {"--contacts", "Άννα"}, {"Άννα"}, std::nullopt, false, "give NAMEs or --contacts, not both",
     true},
    {"DayOfToday", {"--day"}, {}, std::nullopt, false, "", false, true},
    {"DayGiven", {"--day", "2027-05-02"}, {}, 2027y / May / 2, false, "", false, true},
    {"DayBeforeTheOption", {"2027-05-02", "--day"}, {}, 2027y / May / 2, false, "", false, true},
    {"DayFrom", {"--from", "2027-05-02", "--day"}, {}, 2027y / May / 2, false, "", false, true},
    {"DayGivenTwice", {"--from", "2027-05-02", "--day", "2027-05-03"}, {}, 2027y / May / 2, false,
     "give the day after --day or with --from, not both", false, true},
    {"DayAndAName", {"--day", "katerina"}, {}, std::nullopt, false,
     "'katerina' is not a day YYYY-MM-DD from 1583 to 4099", false, true},
    {"DayAndNames", {"--day", "2027-05-02", "katerina"}, {}, std::nullopt, false,
     "--day takes at most one day YYYY-MM-DD, not NAMEs", false, true},
    {"DayAndContacts", {"--day", "--contacts"}, {}, std::nullopt, false, "give --day or --contacts, not both", true,
     true},
    {"DayOutOfRange", {"--day", "4100-01-01"}, {}, std::nullopt, false,
     "'4100-01-01' is not a day YYYY-MM-DD from 1583 to 4099", false, true},
    {"DayTakesNoValue", {"--day=2027-05-02"}, {}, std::nullopt, false, "option '--day' takes no value"},
};

TEST(WhenCommand, ReadsTheArguments) {
    for (const CommandCase& c : CommandCases) {
        const WhenCommand command = ParseWhenCommand(c.arguments);
        EXPECT_EQ(command.Names, c.names) << c.name;
        EXPECT_EQ(command.From, c.from) << c.name;
        EXPECT_EQ(command.Help, c.help) << c.name;
        EXPECT_EQ(command.Error, c.error) << c.name;
        EXPECT_EQ(command.Contacts, c.contacts) << c.name;
        EXPECT_EQ(command.Day, c.day) << c.name;
    }
}

}  // namespace

}  // namespace talvani
