#include "tools/login/talvanirun.h"

#include "tools/login/report.h"
#include "base/translate.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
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
        Report(Formatted(Tr("cannot enter %s: %s"), folder.string(), std::strerror(errno)));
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
    Report(Formatted(Tr("cannot run %s: %s"), program.string(), std::strerror(error)));
    ::_exit(error == ENOENT ? NotFound : CannotRun);
}

TalvaniEnd RunTalvani(const fs::path& program, const fs::path& folder, const std::vector<std::string>& arguments,
                      HeldSignals& held) {
    if (const int status = held.Take())
        return {status, false, held.Came()};
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        Report(Formatted(Tr("cannot run %s: %s"), program.string(), std::strerror(errno)));
        return {CannotRun, false};
    }
    if (child == 0) {
        // The death signal outlives the exec; a parent already gone is seen by its pid.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(CannotRun);
        held.Restore();
        ExecTalvani(program, folder, arguments);
    }
    int own = CannotRun;
    const int status = held.WaitFor(child, own);
    return {status, own == 0, held.Came()};
}

}  // namespace talvani
