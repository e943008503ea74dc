#include "tools/login/logincommand.h"

namespace talvani {

LoginCommand ParseLoginCommand(const std::vector<std::string>& arguments) {
    LoginCommand command;
    command.Daily = !arguments.empty() && arguments.front() == "--daily";
    command.NoticeArguments.assign(arguments.begin() + (command.Daily ? 1 : 0), arguments.end());
    return command;
}

}  // namespace talvani
