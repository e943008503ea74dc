#pragma once

#include <csignal>
#include <sys/types.h>

namespace talvani {

// The signals that end a program from outside (HUP at the end of the
// session, INT, TERM), held back while a private folder is there, so that
// none ends this program before it has removed the folder; those that come
// while talvani runs are passed on to it. A signal that was ignored when
// this program started stays ignored, as a shell leaves it.
class HeldSignals {
public:
    HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals();

    // An ending signal that has come, taken: the status a script that
    // traps it ends with, 128 and its number; 0 when none has come.
    int Take();

    // Waits for child to end, passing each ending signal that comes
    // meanwhile on to it. Gives the child's exit status as a shell does
    // (128 and the signal's number when a signal ended it), also in own;
    // once an ending signal has come, 128 and its number, as a script that
    // traps it ends.
    int WaitFor(pid_t child, int& own);

    // The ending signal that came last, taken by Take or WaitFor; 0 when none has.
    int Came() const { return came_; }

    // The signals as they were, in a child about to run another program
    // or before this one does.
    void Restore() const;

private:
    sigset_t ending_{};
    sigset_t original_{};
    struct sigaction originalChildEnd_ {};
    int came_ = 0;
};

}  // namespace talvani
