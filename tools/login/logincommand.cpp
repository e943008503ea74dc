#include "tools/login/logincommand.h"

#include <algorithm>

namespace talvani {

LoginCommand ParseLoginCommand(const std::vector<std::string>& arguments) {
    const auto isOurs = [](const std::string& argument) {
        return (argument.starts_with("--") && argument != "--") || argument == "-h";
    };
    auto theirs = std::find_if_not(arguments.begin(), arguments.end(), isOurs);
    const ParsedArguments parsed = ParseArguments({arguments.begin(), theirs}, {{"daily", 0, false}});
    LoginCommand command;
    static_cast<CommonCommand&>(command) = parsed;
    command.Daily = !parsed.Options.empty();
    if (theirs != arguments.end() && *theirs == "--")
        ++theirs;
    command.NoticeArguments.assign(theirs, arguments.end());
    return command;
}

}  // namespace talvani
