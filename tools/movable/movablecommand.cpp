#include "tools/movable/movablecommand.h"

#include "formats/yearentries.h"
#include "base/translate.h"

namespace talvani {

using namespace std::chrono;

namespace {


std::optional<year> ParseYear(std::string_view text) {
    const std::optional<int> value = Digits(text);
    if (!value || *value < FirstYear || *value > LastYear)
        return std::nullopt;
    return year(*value);
}

}  // namespace

MovableCommand ParseCommandLine(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, {{"table", 0, true},
                                                        {"fallback", 0, false},
                                                        {"commonest", 0, true},
                                                        {"from", 0, true},
                                                        {"join", 0, true},
                                                        {"output", 0, true}});
    MovableCommand command;
    static_cast<CommonCommand&>(command) = parsed;
    const auto fail = [&](std::string error) { command.Fail(std::move(error)); };
    const std::vector<std::string>& years = parsed.Operands;
    for (const GivenOption& option : parsed.Options) {
        if (option.Name == "fallback")
            command.Fallback = true;
        else if (option.Name == "table")
            command.Table = option.Value;
        else if (option.Name == "join")
            command.Join = option.Value;
        else if (option.Name == "output")
            command.Output = option.Value;
        else if (option.Name == "commonest")
            command.Commonest = option.Value;
        else if (const std::optional<year_month_day> day = ParseDay(option.Value); day && ParseYear(option.Value.substr(0, 4)))
            command.From = day;
        else
            fail(Formatted(Tr("'%s' is not a day YYYY-MM-DD of a year from %s to %s"), option.Value,
                           std::to_string(FirstYear), std::to_string(LastYear)));
    }
    if (command.Fallback && command.Table.empty())
        fail(Tr("--fallback goes with --table"));
    if (!command.Commonest.empty() && command.Join.empty())
        fail(Tr("--commonest goes with --join"));
    if (command.Join.empty() != command.Output.empty())
        fail(Tr("--join and --output go together"));
    if (!command.Join.empty() && !years.empty())
        fail(Tr("--join takes the twelve months from a day, not a YEAR"));
    if (years.size() > 1 || (!years.empty() && command.From))
        fail(Tr("give one YEAR or --from, not more"));
    else if (!years.empty() && !(command.Year = ParseYear(years.front())))
        fail(Formatted(Tr("'%s' is not a year from %s to %s"), years.front(), std::to_string(FirstYear),
                       std::to_string(LastYear)));
    return command;
}

}  // namespace talvani
