#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace talvani {

// Turns SIGTERM, SIGHUP and SIGINT (kill, logout, Ctrl-C) into a call of
// onSignal from the event loop. The signal handler only writes a byte to a
// pipe; everything else happens on the loop, between events. One at a time.
class EndSignals : public QObject {
public:
    explicit EndSignals(std::function<void()> onSignal);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    void Drain();

    std::function<void()> onSignal_;
    int readFd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace talvani
