#include "movable/joinedfile.h"
#include "movable/movablecommand.h"
#include "movable/movabletable.h"
#include "movable/yearentries.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

using namespace std::chrono;

namespace {

enum ExitStatus {
    Done = 0,
    FileUnusable = 1,  // the table, or a file to join or write
    WrongArguments = 2,
};

void PrintLine(std::FILE* stream, const std::string& line) {
    std::fputs((line + '\n').c_str(), stream);
}

// The installed table, found from the program's own place so that a copy
// installed under any prefix reads its own table.
std::string InstalledTable(const char* argv0) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        program = argv0;
    return (program.parent_path() / TALVANI_SHARE_FROM_BIN / "talvani" / "movable.dat").string();
}

year_month_day LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
            day(static_cast<unsigned>(local.tm_mday))};
}

}  // namespace

int main(int argc, char* argv[]) {
    const MovableCommand command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (command.Help) {
        PrintLine(stdout, Usage);
        return Done;
    }
    if (!command.Error.empty()) {
        PrintLine(stderr, "talvani-movable: " + command.Error);
        PrintLine(stderr, Usage);
        return WrongArguments;
    }

    try {
        const std::string table = command.Table.empty() ? InstalledTable(argv[0]) : command.Table;
        const std::vector<MovableEntry> entries = ReadMovableTable(table);
        std::string lines;
        const bool twelveMonths = command.From || !command.Join.empty();
        for (const DatedEntry& entry :
             twelveMonths ? EntriesOfTwelveMonthsFrom(entries, command.From.value_or(LocalToday()))
                          : EntriesOfYear(entries, command.Year.value_or(LocalToday().year())))
            lines += NameDayLine(entry) + '\n';
        if (!command.Join.empty()) {
            WriteJoinedFile(lines, command.Join, command.Output);
            return Done;
        }
        if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() || std::fflush(stdout) != 0) {
            PrintLine(stderr, std::string("talvani-movable: error: cannot write: ") + std::strerror(errno));
            return FileUnusable;
        }
        return Done;
    } catch (const FileError& error) {
        PrintLine(stderr, error.what());
        return FileUnusable;
    }
}
