#include "tools/calendar/calendarcommand.h"

#include "formats/yearentries.h"
#include "base/translate.h"


namespace talvani {

namespace {

// At most so many digits: a longer field is no year, hour or count.
std::optional<int> Digits(std::string_view text, size_t most) {
    return text.size() > most ? std::nullopt : talvani::Digits(text);
}

}  // namespace

RemindTime ParseRemind(const std::string& text) {
    if (text == "none")
        return {true, std::nullopt};
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        return {};
    const std::string_view view(text);
    const std::optional<int> hours = Digits(view.substr(0, colon), 2);
    const std::string_view minutesText = view.substr(colon + 1);
    const std::optional<int> minutes = minutesText.size() == 2 ? Digits(minutesText, 2) : std::nullopt;
    if (!hours || !minutes || *hours > 23 || *minutes > 59)
        return {};
    return {true, *hours * 60 + *minutes};
}

CalendarCommand ParseCalendarCommand(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, {{"contacts", 0, false},
                                                              {"from-year", 0, true},
                                                              {"years", 0, true},
                                                              {"remind", 0, true},
                                                              {"output", 0, true}});
    CalendarCommand command;
    static_cast<CommonCommand&>(command) = parsed;
    const auto fail = [&](std::string error) { command.Fail(std::move(error)); };
    bool remindGiven = false;
    for (const GivenOption& option : parsed.Options) {
        const std::string& text = option.Value;
        if (option.Name == "contacts") {
            command.Contacts = true;
        } else if (option.Name == "from-year") {
            const std::optional<int> y = Digits(text, 4);
            if (y && *y >= FirstYear && *y <= LastYear)
                command.FromYear = std::chrono::year(*y);
            else
                fail(Formatted(Tr("'%s' is not a year from %s to %s"), text, std::to_string(FirstYear),
                               std::to_string(LastYear)));
        } else if (option.Name == "years") {
            const std::optional<int> n = Digits(text, 3);
            if (n && *n >= 1 && *n <= MostYears)
                command.Years = *n;
            else
                fail(Formatted(Tr("'%s' is not a number of years from 1 to %s"), text, std::to_string(MostYears)));
        } else if (option.Name == "remind") {
            remindGiven = true;
            if (const RemindTime remind = ParseRemind(text); remind.Valid)
                command.RemindMinute = remind.Minute;
            else
                fail(Formatted(Tr("'%s' is not a time HH:MM or none"), text));
        } else if (option.Name == "output") {
            command.Output = text;
            if (text.empty())
                fail(Tr("option '--output' needs a file name"));
        }
    }
    for (const std::string& operand : parsed.Operands)
        fail(Formatted(Tr("unexpected argument '%s'"), operand));
    if (remindGiven && !command.Contacts)
        fail(Tr("'--remind' goes with --contacts"));
    if (command.FromYear && static_cast<int>(*command.FromYear) + command.Years - 1 > LastYear)
        fail(Formatted(Tr("the years reach past %s"), std::to_string(LastYear)));
    return command;
}

}  // namespace talvani
