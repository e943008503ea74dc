#include "formats/brokentable.h"
#include "formats/commonness.h"
#include "base/installation.h"
#include "base/atomicwrite.h"
#include "formats/joining.h"
#include "tools/movable/movablecommand.h"
#include "formats/movabletable.h"
#include "base/samefile.h"
#include "formats/yearentries.h"
#include "base/printable.h"
#include "base/today.h"
#include "formats/namedayfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

using namespace talvani;

using namespace std::chrono;

namespace {

enum ExitStatus {
    Done = 0,
    FileUnusable = 1,  // the table, or a file to join or write
    WrongArguments = 2,
};

// A message names files and quotes lines of them: shown so that no byte of
// theirs can steer the terminal or cut the line.
void PrintMessage(const std::string& message) {
    const std::string line = PrintableText(message) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void PrintUsage(std::FILE* stream) {
    std::fputs(Usage, stream);
    std::fputc('\n', stream);
}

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
    const std::string installed = Installed(argv0, "movable.dat");
    if (command.Table.empty())
        return {ReadMovableTable(installed), {}};
    try {
        return {ReadMovableTable(command.Table), {}};
    } catch (const FileError& error) {
        if (!command.Fallback)
            throw;
        PrintMessage(error.what());
        PrintMessage("talvani-movable: the installed table " + installed + " is used in its place");
        return {ReadMovableTable(installed), BrokenTableNotice(command.Table, error.Line())};
    }
}

InputFile CommonestList(const MovableCommand& command, const char* argv0) {
    if (command.Commonest.empty())
        return {"the installed list of names", Installed(argv0, "commonest.dat")};
    return {"the --commonest file", command.Commonest};
}

// What --join reads, which it must not write over.
std::vector<InputFile> JoinInputs(const MovableCommand& command, const char* argv0) {
    std::vector<InputFile> inputs = {{"the --join file", command.Join}, CommonestList(command, argv0)};
    if (!command.Table.empty())
        inputs.push_back({"the --table file", command.Table});
    if (command.Table.empty() || command.Fallback)
        inputs.push_back({"the installed table", Installed(argv0, "movable.dat")});
    return inputs;
}

// Without the list the lines are still merged, the movable ones first.
Commonness ReadCommonnessOrNone(const MovableCommand& command, const char* argv0) {
    try {
        return ReadCommonness(CommonestList(command, argv0).Path);
    } catch (const FileError& error) {
        PrintMessage(error.what());
        return {};
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const MovableCommand command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (command.Help) {
        PrintUsage(stdout);
        return Done;
    }
    std::string error = command.Error;
    if (error.empty() && !command.Join.empty()) {
        if (const std::optional<InputFile> input = InputAtOutput(command.Output, JoinInputs(command, argv[0])))
            error = "--output '" + command.Output + "' is " + input->Role + " '" + input->Path +
                    "', which --join only reads";
    }
    if (!error.empty()) {
        PrintMessage("talvani-movable: " + error);
        PrintUsage(stderr);
        return WrongArguments;
    }

    try {
        const Table table = ReadTable(command, argv[0]);
        if (!command.Join.empty()) {
            const year_month_day first = command.From.value_or(LocalToday());
            std::string joined = table.Notice.empty() ? "" : NameDayLine(sys_days(first), table.Notice) + '\n';
            joined += JoinedNameDays(EntriesOfTwelveMonthsFrom(table.Entries, first),
                                     ReadNameDayFile(command.Join), ReadCommonnessOrNone(command, argv[0]));
            WriteFileAtomically(joined, command.Output);
            return Done;
        }
        std::string lines;
        for (const DatedEntry& entry : command.From ? EntriesOfTwelveMonthsFrom(table.Entries, *command.From)
                                                    : EntriesOfYear(table.Entries, command.Year.value_or(LocalToday().year())))
            lines += NameDayLine(entry) + '\n';
        if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() || std::fflush(stdout) != 0) {
            PrintMessage(std::string("talvani-movable: error: cannot write: ") + std::strerror(errno));
            return FileUnusable;
        }
        return Done;
    } catch (const FileError& error) {
        PrintMessage(error.what());
        return FileUnusable;
    }
}
