#include "tools/search-provider/providercommand.h"
#include "base/translate.h"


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
            command.Fail(Formatted(Tr("option '%s' is given twice"), "--" + option.Name));
        } else if (option.Name == "show") {
            command.Show = option.Value;
        } else if (const std::optional<int> seconds = IdleSecondsOf(option.Value)) {
            command.IdleSeconds = *seconds;
            idleGiven = true;
        } else {
            command.Fail(Formatted(Tr("--idle-seconds takes a whole number of seconds from 1 to %s, not '%s'"),
                                   std::to_string(MaxIdleSeconds), option.Value));
        }
    }
    for (const std::string& operand : parsed.Operands)
        command.Fail(Formatted(Tr("unexpected argument '%s'"), operand));
    if (command.Show && idleGiven)
        command.Fail(Tr("--show opens a window and takes no --idle-seconds"));
    return command;
}

}  // namespace talvani
