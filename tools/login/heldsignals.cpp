#include "tools/login/heldsignals.h"

#include <cerrno>
#include <ctime>
#include <sys/wait.h>

namespace talvani {

namespace {

constexpr int Ending[] = {SIGHUP, SIGINT, SIGTERM};

// With a handler, a child's end stays pending for sigwaitinfo, also when
// whoever started this program ignores it, which would have the child
// reaped unseen.
extern "C" void NoteChildEnd(int /*signal*/) {}

// A shell's status for a command that a signal ended.
int SignalStatus(int signal) {
    return 128 + signal;
}

}  // namespace

HeldSignals::HeldSignals() {
    sigemptyset(&ending_);
    for (const int signal : Ending) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaddset(&ending_, signal);
    }
    sigset_t held = ending_;
    sigaddset(&held, SIGCHLD);
    sigprocmask(SIG_BLOCK, &held, &original_);
    struct sigaction childEnd {};
    childEnd.sa_handler = NoteChildEnd;
    sigemptyset(&childEnd.sa_mask);
    sigaction(SIGCHLD, &childEnd, &originalChildEnd_);
}

HeldSignals::~HeldSignals() {
    Restore();
}

int HeldSignals::Take() {
    const timespec now{};
    const int signal = sigtimedwait(&ending_, nullptr, &now);
    if (signal <= 0)
        return 0;
    came_ = signal;
    return SignalStatus(signal);
}

int HeldSignals::WaitFor(pid_t child, int& own) {
    sigset_t awaited = ending_;
    sigaddset(&awaited, SIGCHLD);
    int ended = 0;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR))
            break;
        const int signal = sigwaitinfo(&awaited, nullptr);
        if (signal > 0 && signal != SIGCHLD) {
            kill(child, signal);
            ended = signal;
            came_ = signal;
        }
    }
    own = WIFSIGNALED(status) ? SignalStatus(WTERMSIG(status)) : WEXITSTATUS(status);
    return ended != 0 ? SignalStatus(ended) : own;
}

void HeldSignals::Restore() const {
    sigaction(SIGCHLD, &originalChildEnd_, nullptr);
    sigprocmask(SIG_SETMASK, &original_, nullptr);
}

}  // namespace talvani
