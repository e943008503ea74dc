#include "base/removedonsignal.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace talvani {

namespace {

// Only these two are touched by the handler: set before it can run, and
// read there with nothing but async-signal-safe calls.
char pathToRemove[PATH_MAX];
volatile sig_atomic_t armed = 0;

void RemoveAndEnd(int signal) {
    if (armed)
        ::unlink(pathToRemove);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Delivered as the handler returns, now with the default action.
    ::raise(signal);
}

}  // namespace

RemovedOnSignal::RemovedOnSignal() {
    struct sigaction handler {};
    handler.sa_handler = RemoveAndEnd;
    sigemptyset(&handler.sa_mask);
    for (const int signal : Signals)
        sigaddset(&handler.sa_mask, signal);
    for (size_t i = 0; i < std::size(Signals); ++i) {
        ::sigaction(Signals[i], nullptr, &previous_[i]);
        if (previous_[i].sa_handler != SIG_IGN)
            ::sigaction(Signals[i], &handler, nullptr);
    }
}

RemovedOnSignal::~RemovedOnSignal() {
    armed = 0;
    for (size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &previous_[i], nullptr);
}

int RemovedOnSignal::Create(std::string& nameTemplate) {
    // A name the buffer cannot hold is one no file can have.
    if (nameTemplate.size() >= sizeof pathToRemove) {
        errno = ENAMETOOLONG;
        return -1;
    }
    sigset_t held, before;
    sigemptyset(&held);
    for (const int signal : Signals)
        sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &before);
    const int fd = ::mkostemp(nameTemplate.data(), O_CLOEXEC);
    const int createError = errno;
    if (fd >= 0) {
        std::memcpy(pathToRemove, nameTemplate.c_str(), nameTemplate.size() + 1);
        armed = 1;
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = createError;
    return fd;
}

}  // namespace talvani
