#include "platform/ui/endsignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace talvani {

namespace {

constexpr std::array EndingSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end, the only thing the handler touches.
volatile sig_atomic_t writeFd = -1;

void OnSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeFd, &byte, 1);
    errno = savedErrno;
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readFd_ = fds[0];
    writeFd = fds[1];
    notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Drain(); });
    for (const int signal : EndingSignals)
        Handle(signal, OnSignal);
}

EndSignals::~EndSignals() {
    if (readFd_ < 0)
        return;
    for (const int signal : EndingSignals)
        Handle(signal, SIG_DFL);
    notifier_.reset();
    ::close(writeFd);
    writeFd = -1;
    ::close(readFd_);
}

void EndSignals::Drain() {
    std::array<char, 64> bytes{};
    while (::read(readFd_, bytes.data(), bytes.size()) > 0) {
    }
    if (onSignal_)
        onSignal_();
}

}  // namespace talvani
