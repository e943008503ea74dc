#include "tools/check/commandline.h"
#include "tools/check/movablecheck.h"
#include "tools/check/namedaycheck.h"
#include "tools/check/report.h"
#include "formats/movabletable.h"
#include "platform/core/errors.h"
#include "platform/core/errortext.h"
#include "base/commandline.h"
#include "base/exitstatus.h"
#include "base/printable.h"

#include <cstdio>

using namespace talvani;

namespace {

std::string Lines(const QStringList& lines) {
    std::string text;
    for (const QString& line : lines)
        text += Printable(line).toUtf8().append('\n').toStdString();
    return text;
}

// The findings are the program's output; the summary says whether the
// notice reads the whole file.
int Check(const CommandLine& command) {
    // The file is opened by its bytes; messages name it as text.
    const QString shownName = QString::fromStdString(PrintableText(command.FileName));
    if (command.Movable) {
        const MovableCheckResult result = CheckMovableTable(command.FileName);
        if (!WriteStandardOutput(Lines(MovableReportLines(shownName, result))))
            return ExitFileUnusable;
        return result.StopLine == 0 ? ExitDone : ExitInPart;
    }
    CheckResult result;
    try {
        result = CheckNameDayFile(QByteArray::fromStdString(command.FileName));
    } catch (const EInOutError& error) {
        // In the notice's own words, as its error report gives them.
        Say((shownName + QStringLiteral(": ") + ErrorReportText(error.Message())).toStdString());
        return ExitFileUnusable;
    }
    if (!WriteStandardOutput(Lines(command.EmptyDays ? EmptyDayLines(result) : ReportLines(shownName, result))))
        return ExitFileUnusable;
    return result.StopLine == 0 ? ExitDone : ExitInPart;
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunProgram("talvani-check", [&] {
        const CommandLine command = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (const std::optional<int> status = AnswerCommonCommand(command, CheckUsage))
            return *status;
        return Check(command);
    });
}
