#include "tools/check/commandline.h"

#include "lookup/namedays.h"

namespace talvani {

CommandLine ParseArguments(const std::vector<std::string>& arguments) {
    CommandLine command;
    std::vector<std::string> fileNames;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument == "-" || !argument.starts_with('-'))
            fileNames.push_back(argument);
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "-h" || argument == "--help")
            command.Help = true;
        else if (argument == "--movable")
            command.Movable = true;
        else if (argument == "--empty-days")
            command.EmptyDays = true;
        else
            command.Error = QStringLiteral("unknown option '%1'").arg(QString::fromStdString(argument));
    }
    if (fileNames.size() > 1 && command.Error.isEmpty())
        command.Error = QStringLiteral("only one FILE may be given");
    if (command.Movable && fileNames.empty() && command.Error.isEmpty())
        command.Error = QStringLiteral("--movable needs a FILE");
    if (command.Movable && command.EmptyDays && command.Error.isEmpty())
        command.Error = QStringLiteral("--empty-days goes with a name-day file, not --movable");
    command.FileName = fileNames.empty() ? NameDayFileName : fileNames.front();
    return command;
}

}  // namespace talvani
