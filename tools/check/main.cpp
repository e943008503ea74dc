#include "tools/check/commandline.h"
#include "tools/check/movablecheck.h"
#include "tools/check/namedaycheck.h"
#include "tools/check/report.h"
#include "formats/movabletable.h"
#include "platform/core/errors.h"
#include "platform/core/errortext.h"
#include "base/printable.h"

#include <cstdio>

using namespace talvani;

namespace {

enum ExitStatus {
    ReadsWholeText = 0,
    StopsEarly = 1,
    CannotCheck = 2,  // the file cannot be read, or the arguments are wrong
};

void PrintLine(std::FILE* stream, const QString& line) {
    std::fputs(Printable(line).toUtf8().append('\n').constData(), stream);
}

void PrintUsage(std::FILE* stream) {
    for (const QString& line : QString::fromLatin1(Usage).split(u'\n'))
        PrintLine(stream, line);
}

}  // namespace

int main(int argc, char* argv[]) {
    const CommandLine command = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (command.Help) {
        PrintUsage(stdout);
        return ReadsWholeText;
    }
    if (!command.Error.isEmpty()) {
        PrintLine(stderr, QStringLiteral("talvani-check: ") + command.Error);
        PrintUsage(stderr);
        return CannotCheck;
    }
    // The file is opened by its bytes; messages name it as text.
    const QString shownName = QString::fromStdString(PrintableText(command.FileName));

    if (command.Movable) {
        try {
            const MovableCheckResult result = CheckMovableTable(command.FileName);
            for (const QString& line : MovableReportLines(shownName, result))
                PrintLine(stdout, line);
            return result.StopLine == 0 ? ReadsWholeText : StopsEarly;
        } catch (const FileError& error) {
            PrintLine(stderr, QString::fromStdString(error.what()));
            return CannotCheck;
        }
    }

    try {
        const CheckResult result = CheckNameDayFile(QByteArray::fromStdString(command.FileName));
        for (const QString& line : command.EmptyDays ? EmptyDayLines(result) : ReportLines(shownName, result))
            PrintLine(stdout, line);
        return result.StopLine == 0 ? ReadsWholeText : StopsEarly;
    } catch (const EInOutError& error) {
        PrintLine(stderr, shownName + QStringLiteral(": ") + ErrorReportText(error.Message()));
        return CannotCheck;
    }
}
