#include "check/commandline.h"
#include "check/namedaycheck.h"
#include "check/report.h"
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
        PrintLine(stdout, QString::fromLatin1(Usage));
        return ReadsWholeText;
    }
    if (!command.Error.isEmpty()) {
        PrintLine(stderr, QStringLiteral("talvani-check: ") + command.Error);
        PrintLine(stderr, QString::fromLatin1(Usage));
        return CannotCheck;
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
