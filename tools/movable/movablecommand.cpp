#include "tools/movable/movablecommand.h"

#include "formats/yearentries.h"

namespace talvani {

using namespace std::chrono;

namespace {

const std::string YearRange = "a year from " + std::to_string(FirstYear) + " to " + std::to_string(LastYear);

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
            fail("'" + option.Value + "' is not a day YYYY-MM-DD of " + YearRange);
    }
    if (command.Fallback && command.Table.empty())
        fail("--fallback goes with --table");
    if (!command.Commonest.empty() && command.Join.empty())
        fail("--commonest goes with --join");
    if (command.Join.empty() != command.Output.empty())
        fail("--join and --output go together");
    if (!command.Join.empty() && !years.empty())
        fail("--join takes the twelve months from a day, not a YEAR");
    if (years.size() > 1 || (!years.empty() && command.From))
        fail("give one YEAR or --from, not more");
    else if (!years.empty() && !(command.Year = ParseYear(years.front())))
        fail("'" + years.front() + "' is not " + YearRange);
    return command;
}

}  // namespace talvani
