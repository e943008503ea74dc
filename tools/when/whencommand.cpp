#include "tools/when/whencommand.h"

#include "formats/yearentries.h"

#include <algorithm>
#include <charconv>

namespace talvani {

using namespace std::chrono;

namespace {

std::optional<int> Digits(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The days Easter, and so the movable name days, can be worked out for.
std::optional<year_month_day> ParseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> y = Digits(text.substr(0, 4));
    const std::optional<int> m = Digits(text.substr(5, 2));
    const std::optional<int> d = Digits(text.substr(8, 2));
    if (!y || !m || !d || *y < FirstYear || *y > LastYear)
        return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    return date.ok() ? std::optional(date) : std::nullopt;
}

}  // namespace

WhenCommand ParseWhenCommand(const std::vector<std::string>& arguments) {
    WhenCommand command;
    const auto fail = [&](std::string error) {
        if (command.Error.empty())
            command.Error = std::move(error);
    };
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !argument.starts_with('-')) {
            command.Names.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            command.Help = true;
        } else if (argument == "--contacts") {
            command.Contacts = true;
        } else if (argument == "--from") {
            if (i + 1 == arguments.size()) {
                fail("'--from' needs a value");
                continue;
            }
            const std::string& value = arguments[++i];
            if (!(command.From = ParseDay(value)))
                fail("'" + value + "' is not a day YYYY-MM-DD from " + std::to_string(FirstYear) + " to " +
                     std::to_string(LastYear));
        } else {
            fail("unknown option '" + argument + "'");
        }
    }
    if (command.Contacts && !command.Names.empty())
        fail("give NAMEs or --contacts, not both");
    if (command.Names.empty() && !command.Help && !command.Contacts)
        fail("give at least one NAME");
    return command;
}

}  // namespace talvani
