#include "check/commandline.h"
#include "check/movablecheck.h"
#include "check/namedaycheck.h"
#include "check/report.h"
#include "movable/movabletable.h"
#include "platform/core/arguments.h"
#include "platform/core/errors.h"
#include "platform/core/errortext.h"

#include <cstdio>

namespace {

enum ExitStatus {
    ReadsWholeText = 0,
    StopsEarly = 1,
    CannotCheck = 2,  // the file cannot be read, or the arguments are wrong
};

void PrintLine(std::FILE* stream, const QString& line) {
    std::fputs(Printable(line).toUtf8().append('\n').constData(), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << ArgumentText(argv[i]);
    const CommandLine command = ParseCommandLine(arguments);
    if (command.Help) {
        for (const QString& line : QString::fromLatin1(Usage).split(u'\n'))
            PrintLine(stdout, line);
        return ReadsWholeText;
    }
    if (!command.Error.isEmpty()) {
        PrintLine(stderr, QStringLiteral("talvani-check: ") + command.Error);
        for (const QString& line : QString::fromLatin1(Usage).split(u'\n'))
            PrintLine(stderr, line);
        return CannotCheck;
    }

    if (command.Movable) {
        try {
            const MovableCheckResult result = CheckMovableTable(command.FileName);
            for (const QString& line : MovableReportLines(command.FileName, result))
                PrintLine(stdout, line);
            return result.StopLine == 0 ? ReadsWholeText : StopsEarly;
        } catch (const FileError& error) {
            PrintLine(stderr, QString::fromStdString(error.what()));
            return CannotCheck;
        }
    }

    try {
        const CheckResult result = CheckNameDayFile(command.FileName);
        for (const QString& line : ReportLines(command.FileName, result))
            PrintLine(stdout, line);
        return result.StopLine == 0 ? ReadsWholeText : StopsEarly;
    } catch (const EInOutError& error) {
        PrintLine(stderr, command.FileName + QStringLiteral(": ") + ErrorReportText(error.Message()));
        return CannotCheck;
    }
}
