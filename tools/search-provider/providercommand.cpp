#include "tools/search-provider/providercommand.h"


namespace talvani {

namespace {

std::optional<int> IdleSecondsOf(const std::string& text) {
    const std::optional<int> seconds = Digits(text);
    if (!seconds || *seconds < 1 || *seconds > MaxIdleSeconds)
        return std::nullopt;
    return seconds;
}

}  // namespace

ProviderCommand ParseProviderCommand(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, {{"idle-seconds", 0, true}, {"show", 0, true}});
    ProviderCommand command;
    static_cast<CommonCommand&>(command) = parsed;
    bool idleGiven = false;
    for (const GivenOption& option : parsed.Options) {
        if ((option.Name == "idle-seconds" && idleGiven) || (option.Name == "show" && command.Show)) {
            command.Fail("option '--" + option.Name + "' is given twice");
        } else if (option.Name == "show") {
            command.Show = option.Value;
        } else if (const std::optional<int> seconds = IdleSecondsOf(option.Value)) {
            command.IdleSeconds = *seconds;
            idleGiven = true;
        } else {
            command.Fail("--idle-seconds takes a whole number of seconds from 1 to " + std::to_string(MaxIdleSeconds) +
                         ", not '" + option.Value + "'");
        }
    }
    for (const std::string& operand : parsed.Operands)
        command.Fail("unexpected argument '" + operand + "'");
    if (command.Show && idleGiven)
        command.Fail("--show opens a window and takes no --idle-seconds");
    return command;
}

}  // namespace talvani
