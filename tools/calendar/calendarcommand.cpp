#include "tools/calendar/calendarcommand.h"

#include "formats/yearentries.h"

#include <algorithm>
#include <charconv>

namespace talvani {

namespace {

std::optional<int> Digits(std::string_view text, size_t most) {
    if (text.empty() || text.size() > most ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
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
    CalendarCommand command;
    const auto fail = [&](std::string error) {
        if (command.Error.empty())
            command.Error = std::move(error);
    };
    bool remindGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 == arguments.size()) {
                fail("'" + argument + "' needs a value");
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "-h" || argument == "--help") {
            command.Help = true;
        } else if (argument == "--contacts") {
            command.Contacts = true;
        } else if (argument == "--from-year") {
            if (const std::string* text = value()) {
                const std::optional<int> y = Digits(*text, 4);
                if (y && *y >= FirstYear && *y <= LastYear)
                    command.FromYear = std::chrono::year(*y);
                else
                    fail("'" + *text + "' is not a year from " + std::to_string(FirstYear) + " to " +
                         std::to_string(LastYear));
            }
        } else if (argument == "--years") {
            if (const std::string* text = value()) {
                const std::optional<int> n = Digits(*text, 3);
                if (n && *n >= 1 && *n <= MostYears)
                    command.Years = *n;
                else
                    fail("'" + *text + "' is not a number of years from 1 to " + std::to_string(MostYears));
            }
        } else if (argument == "--remind") {
            if (const std::string* text = value()) {
                remindGiven = true;
                if (const RemindTime remind = ParseRemind(*text); remind.Valid)
                    command.RemindMinute = remind.Minute;
                else
                    fail("'" + *text + "' is not a time HH:MM or none");
            }
        } else if (argument == "--output") {
            if (const std::string* text = value()) {
                command.Output = *text;
                if (text->empty())
                    fail("'--output' needs a file name");
            }
        } else if (argument.starts_with('-')) {
            fail("unknown option '" + argument + "'");
        } else {
            fail("unexpected argument '" + argument + "'");
        }
    }
    if (remindGiven && !command.Contacts)
        fail("'--remind' goes with --contacts");
    if (command.FromYear && static_cast<int>(*command.FromYear) + command.Years - 1 > LastYear)
        fail("the years reach past " + std::to_string(LastYear));
    return command;
}

}  // namespace talvani
