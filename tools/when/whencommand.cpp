#include "tools/when/whencommand.h"

#include "formats/yearentries.h"
#include "base/translate.h"

namespace talvani {

using namespace std::chrono;

namespace {

// The days Easter, and so the movable name days, can be worked out for.
std::optional<year_month_day> DayOf(const std::string& text, CommonCommand& command) {
    const std::optional<year_month_day> day = ParseDay(text);
    if (day && int(day->year()) >= FirstYear && int(day->year()) <= LastYear)
        return day;
    command.Fail(Formatted(Tr("'%s' is not a day YYYY-MM-DD from %s to %s"), text, std::to_string(FirstYear),
                           std::to_string(LastYear)));
    return std::nullopt;
}

}  // namespace

WhenCommand ParseWhenCommand(const std::vector<std::string>& arguments) {
    ParsedArguments parsed = ParseArguments(arguments, {{"from", 0, true}, {"contacts", 0, false}, {"day", 0, false}});
    WhenCommand command;
    static_cast<CommonCommand&>(command) = parsed;
    command.Names = std::move(parsed.Operands);
    for (const GivenOption& option : parsed.Options) {
        if (option.Name == "contacts") {
            command.Contacts = true;
        } else if (option.Name == "day") {
            command.Day = true;
        } else if (option.Name == "from") {
            command.From = DayOf(option.Value, command);
        }
    }
    if (command.Day) {
        // Names beside the day would be looked up from which day? Neither is guessed.
        if (command.Contacts)
            command.Fail(Tr("give --day or --contacts, not both"));
        else if (command.Names.size() > 1)
            command.Fail(Tr("--day takes at most one day YYYY-MM-DD, not NAMEs"));
        else if (!command.Names.empty() && command.From)
            command.Fail(Tr("give the day after --day or with --from, not both"));
        else if (!command.Names.empty())
            command.From = DayOf(command.Names.front(), command);
        command.Names.clear();
        return command;
    }
    if (command.Contacts && !command.Names.empty())
        command.Fail(Tr("give NAMEs or --contacts, not both"));
    if (command.Names.empty() && !command.Contacts && !command.Help && !command.Version)
        command.Fail(Tr("give at least one NAME"));
    return command;
}

}  // namespace talvani
