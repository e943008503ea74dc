#include "contacts/contactsupdate.h"
#include "base/translate.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/ioprio.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace talvani {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Below the desktop's own programs, as a background task should be.
constexpr int Niceness = 10;

// The descriptor the update holds the pipe on: the first after the
// standard ones; it inherits no other.
constexpr int HeldOpen = 3;

enum ChildFailure {
    CannotRun = 126,
    NotFound = 127,
};

// The processor and the disk only when nothing else wants them, for the
// update and every thread it starts: a niceness alone still shares the
// processor with the notice starting beside it.
void StepAside() {
    ::setpriority(PRIO_PROCESS, 0, Niceness);
    const sched_param none{};
    ::sched_setscheduler(0, SCHED_IDLE, &none);
    ::syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, 0, IOPRIO_PRIO_VALUE(IOPRIO_CLASS_IDLE, 0));
}

[[noreturn]] void RunUpdate(const fs::path& program, int pipeEnd, const MessageSink& messages) {
    StepAside();
    // The pipe first, should it have come at a standard descriptor's number.
    if (pipeEnd == HeldOpen)
        ::fcntl(HeldOpen, F_SETFD, 0);
    else
        ::dup2(pipeEnd, HeldOpen);
    const int nothing = ::open("/dev/null", O_RDWR);
    if (nothing >= 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
    }
    ::close_range(HeldOpen + 1, ~0U, 0);
    std::string path = program.string();
    std::string option = "--update-cache";
    char* argv[] = {path.data(), option.data(), nullptr};
    ::execv(path.c_str(), argv);
    const int error = errno;
    messages(Formatted(Tr("cannot run %s: %s"), path, std::strerror(error)));
    ::_exit(error == ENOENT ? NotFound : CannotRun);
}

}  // namespace

std::optional<ContactsUpdate> ContactsUpdate::Start(const fs::path& program, const MessageSink& messages) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        messages(Formatted(Tr("cannot run %s: %s"), program.string(), std::strerror(errno)));
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        ::setsid();
        if (::fork() == 0)
            RunUpdate(program, ends[1], messages);
        ::_exit(0);
    }
    const int error = errno;
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        messages(Formatted(Tr("cannot run %s: %s"), program.string(), std::strerror(error)));
        return std::nullopt;
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return ContactsUpdate(ends[0]);
}

ContactsUpdate::ContactsUpdate(int ended) : ended_(ended) {}

ContactsUpdate::ContactsUpdate(ContactsUpdate&& other) noexcept : ended_(std::exchange(other.ended_, -1)) {}

ContactsUpdate::~ContactsUpdate() {
    if (ended_ >= 0)
        ::close(ended_);
}

bool ContactsUpdate::WaitFor(milliseconds limit) const {
    const steady_clock::time_point deadline = steady_clock::now() + limit;
    for (;;) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        pollfd watched{ended_, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max(left.count(), milliseconds::rep{0})));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

}  // namespace talvani
