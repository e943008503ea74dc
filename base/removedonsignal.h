#pragma once

#include <csignal>
#include <iterator>
#include <string>

namespace talvani {

// While one lives, SIGTERM, SIGINT and SIGHUP (kill, Ctrl-C, the end of the
// session) first remove the file it has created and then end the program
// as they would have, so that a join cut short leaves no half-written file
// beside its output. A signal the program was started to ignore stays
// ignored. One at a time.
class RemovedOnSignal {
public:
    RemovedOnSignal();
    // The signals are handled as before, and the file, if still there, stays.
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

    // Creates a file from the mkostemp template, which gets its name. The
    // signals wait meanwhile, so that none comes between the file's
    // creation and its name being known. Returns the descriptor, or -1
    // with errno set.
    int Create(std::string& nameTemplate);

private:
    static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction previous_[std::size(Signals)] {};
};

}  // namespace talvani
