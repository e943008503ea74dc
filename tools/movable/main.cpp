#include "formats/brokentable.h"
#include "formats/datafiles.h"
#include "formats/commonness.h"
#include "base/commandline.h"
#include "base/exitstatus.h"
#include "base/installation.h"
#include "base/atomicwrite.h"
#include "formats/joining.h"
#include "tools/movable/joininputs.h"
#include "tools/movable/movablecommand.h"
#include "formats/movabletable.h"
#include "base/samefile.h"
#include "formats/yearentries.h"
#include "base/printable.h"
#include "base/today.h"
#include "formats/namedayfile.h"
#include "base/translate.h"

using namespace talvani;

using namespace std::chrono;

namespace {

// An installed data file, found from the program's own place so that a
// copy installed under any prefix reads its own data.
std::string Installed(const char* argv0, const char* name) {
    return (InstalledDataFolder(argv0) / name).string();
}

struct Table {
    std::vector<MovableEntry> Entries;
    std::string Notice;  // for the notice when the installed table stood in; empty when not
};

Table ReadTable(const MovableCommand& command, const char* argv0) {
    const std::string installed = Installed(argv0, MovableTableName);
    if (command.Table.empty())
        return {ReadMovableTable(installed), {}};
    try {
        return {ReadMovableTable(command.Table), {}};
    } catch (const FileError& error) {
        if (!command.Fallback)
            throw;
        Say(error.what());
        Say(Formatted(Tr("the installed table %s is used in its place"), installed));
        return {ReadMovableTable(installed), BrokenTableNotice(command.Table, error.Line())};
    }
}

// Without the list the lines are still merged, the movable ones first.
Commonness ReadCommonnessOrNone(const MovableCommand& command, const char* argv0) {
    try {
        return ReadCommonness(CommonestList(command, InstalledDataFolder(argv0)).Path);
    } catch (const FileError& error) {
        Say(error.what());
        return {};
    }
}

// --join must not write over what it reads: wrong usage, said as such.
std::string OutputFault(const MovableCommand& command, const char* argv0) {
    if (command.Join.empty())
        return {};
    const std::optional<InputFile> input =
        InputAtOutput(command.Output, JoinInputs(command, InstalledDataFolder(argv0)));
    if (!input)
        return {};
    return Formatted(Tr("--output '%s' is %s '%s', which --join only reads"), command.Output, input->Role,
                     input->Path);
}

int Movable(const MovableCommand& command, const char* argv0) {
    const Table table = ReadTable(command, argv0);
    if (!command.Join.empty()) {
        const year_month_day first = command.From.value_or(LocalToday());
        std::string joined = table.Notice.empty() ? "" : NameDayLine(sys_days(first), table.Notice) + '\n';
        joined += JoinedTwelveMonths(table.Entries, first, ReadNameDayFile(command.Join),
                                     ReadCommonnessOrNone(command, argv0));
        WriteOutputFile(joined, command.Output);
        return ExitDone;
    }
    std::string lines;
    for (const DatedEntry& entry : command.From ? EntriesOfTwelveMonthsFrom(table.Entries, *command.From)
                                                : EntriesOfYear(table.Entries, command.Year.value_or(LocalToday().year())))
        lines += NameDayLine(entry) + '\n';
    return WriteStandardOutput(lines) ? ExitDone : ExitFileUnusable;
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunProgram("talvani-movable", [&] {
        MovableCommand command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (command.Error.empty() && !command.Help && !command.Version)
            command.Fail(OutputFault(command, argv[0]));
        if (const std::optional<int> status = AnswerCommonCommand(command, MovableUsage))
            return *status;
        return Movable(command, argv[0]);
    });
}
