#include "tools/movable/movablecommand.h"

#include "formats/yearentries.h"

#include <algorithm>
#include <charconv>

namespace talvani {

using namespace std::chrono;

namespace {

const std::string YearRange = "a year from " + std::to_string(FirstYear) + " to " + std::to_string(LastYear);

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::optional<int> Digits(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<year> ParseYear(std::string_view text) {
    const std::optional<int> value = Digits(text);
    if (!value || *value < FirstYear || *value > LastYear)
        return std::nullopt;
    return year(*value);
}

std::optional<year_month_day> ParseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<year> y = ParseYear(text.substr(0, 4));
    const std::optional<int> m = Digits(text.substr(5, 2));
    const std::optional<int> d = Digits(text.substr(8, 2));
    if (!y || !m || !d)
        return std::nullopt;
    const year_month_day date{*y, month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    return date.ok() ? std::optional(date) : std::nullopt;
}

}  // namespace

MovableCommand ParseCommandLine(const std::vector<std::string>& arguments) {
    MovableCommand command;
    const auto fail = [&](std::string error) {
        if (command.Error.empty())
            command.Error = std::move(error);
    };
    std::vector<std::string> years;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "-h" || argument == "--help") {
            command.Help = true;
        } else if (argument == "--fallback") {
            command.Fallback = true;
        } else if (argument == "--table" || argument == "--from" || argument == "--join" || argument == "--output" ||
                   argument == "--commonest") {
            if (!hasValue) {
                fail("'" + argument + "' needs a value");
                continue;
            }
            const std::string& value = arguments[++i];
            if (argument == "--table")
                command.Table = value;
            else if (argument == "--join")
                command.Join = value;
            else if (argument == "--output")
                command.Output = value;
            else if (argument == "--commonest")
                command.Commonest = value;
            else if (!(command.From = ParseDay(value)))
                fail(Quoted(value).append(" is not a day YYYY-MM-DD of ").append(YearRange));
        } else if (argument.starts_with('-') && argument.size() > 1 && !Digits(argument.substr(1))) {
            fail("unknown option '" + argument + "'");
        } else {
            years.push_back(argument);
        }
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
