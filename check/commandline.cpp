#include "check/commandline.h"

#include "lookup/namedays.h"

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine command;
    QStringList fileNames;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded || argument == u'-' || !argument.startsWith(u'-'))
            fileNames << argument;
        else if (argument == QStringLiteral("--"))
            optionsEnded = true;
        else if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help"))
            command.Help = true;
        else if (argument == QStringLiteral("--movable"))
            command.Movable = true;
        else
            command.Error = QStringLiteral("unknown option '%1'").arg(argument);
    }
    if (fileNames.size() > 1 && command.Error.isEmpty())
        command.Error = QStringLiteral("only one FILE may be given");
    if (command.Movable && fileNames.isEmpty() && command.Error.isEmpty())
        command.Error = QStringLiteral("--movable needs a FILE");
    command.FileName = fileNames.isEmpty() ? QString::fromLatin1(NameDayFileName) : fileNames.front();
    return command;
}
