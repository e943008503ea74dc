#include "tools/login/talvanirun.h"

#include "tools/login/report.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

// A shell's statuses for a command it could not run.
enum RunFailure {
    CannotRun = 126,
    NotFound = 127,
};

}  // namespace

void ExecTalvani(const fs::path& program, const fs::path& folder, const std::vector<std::string>& arguments) {
    if (::chdir(folder.c_str()) != 0) {
        Report("cannot enter " + folder.string() + ": " + std::strerror(errno));
        ::_exit(CannotRun);
    }
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(argv.front(), argv.data());
    const int error = errno;
    Report("cannot run " + program.string() + ": " + std::strerror(error));
    ::_exit(error == ENOENT ? NotFound : CannotRun);
}

int RunTalvani(const fs::path& program, const fs::path& folder, const std::vector<std::string>& arguments,
               HeldSignals& held) {
    if (const int status = held.Take())
        return status;
    const pid_t child = ::fork();
    if (child < 0) {
        Report("cannot run " + program.string() + ": " + std::strerror(errno));
        return CannotRun;
    }
    if (child == 0) {
        held.Restore();
        ExecTalvani(program, folder, arguments);
    }
    return held.WaitFor(child);
}

}  // namespace talvani
