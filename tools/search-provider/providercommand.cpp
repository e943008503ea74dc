#include "tools/search-provider/providercommand.h"

#include <charconv>

namespace talvani {

namespace {

std::optional<int> IdleSecondsOf(const std::string& text) {
    int seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc() || stop != end || seconds < 1 || seconds > MaxIdleSeconds)
        return std::nullopt;
    return seconds;
}

}  // namespace

ProviderCommand ParseProviderCommand(const std::vector<std::string>& arguments) {
    ProviderCommand command;
    bool idleGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--help" || argument == "-h") {
            command.Help = true;
        } else if (argument == "--idle-seconds" && hasValue && !idleGiven) {
            const std::optional<int> seconds = IdleSecondsOf(arguments[++i]);
            if (!seconds) {
                command.Error = "--idle-seconds takes a whole number of seconds from 1 to " +
                                std::to_string(MaxIdleSeconds) + ", not '" + arguments[i] + "'";
                return command;
            }
            command.IdleSeconds = *seconds;
            idleGiven = true;
        } else if (argument == "--show" && hasValue && !command.Show) {
            command.Show = arguments[++i];
        } else if (argument == "--idle-seconds" || argument == "--show") {
            command.Error = (hasValue ? argument + " is given twice" : argument + " needs a value");
            return command;
        } else {
            command.Error = "unknown argument '" + argument + "'";
            return command;
        }
    }
    if (command.Show && idleGiven)
        command.Error = "--show opens a window and takes no --idle-seconds";
    return command;
}

}  // namespace talvani
