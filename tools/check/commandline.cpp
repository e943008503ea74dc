#include "tools/check/commandline.h"

#include "lookup/namedays.h"
#include "base/translate.h"

namespace talvani {

CommandLine ParseArguments(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, {{"movable", 0, false}, {"empty-days", 0, false}});
    CommandLine command;
    static_cast<CommonCommand&>(command) = parsed;
    for (const GivenOption& option : parsed.Options) {
        command.Movable = command.Movable || option.Name == "movable";
        command.EmptyDays = command.EmptyDays || option.Name == "empty-days";
    }
    const std::vector<std::string>& fileNames = parsed.Operands;
    if (fileNames.size() > 1)
        command.Fail(Tr("only one FILE may be given"));
    if (command.Movable && fileNames.empty())
        command.Fail(Tr("--movable needs a FILE"));
    if (command.Movable && command.EmptyDays)
        command.Fail(Tr("--empty-days goes with a name-day file, not --movable"));
    command.FileName = fileNames.empty() ? NameDayFileName : fileNames.front();
    return command;
}

}  // namespace talvani
