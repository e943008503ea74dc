#pragma once

#include "platform/ui/timerschedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <climits>
#include <cstdint>
#include <functional>

namespace talvani {

// The timer component. Enabled and Interval follow the rules of
// TimerSchedule; Interval is an unsigned 32-bit count of milliseconds, so
// waits longer than a Qt timer takes are chained. It never fires early.
class TTimer : public QObject {
public:
    // A wait longer than longestWaitMs is made in pieces of at most that.
    explicit TTimer(QObject* owner, int longestWaitMs = INT_MAX);

    bool Enabled() const { return schedule_.Enabled(); }
    // Raises EOutOfResources when the system has no timer left.
    void SetEnabled(bool enabled);
    uint32_t Interval() const { return schedule_.Interval(); }
    void SetInterval(uint32_t interval);

    std::function<void()> OnTimer;

private:
    void Arm();
    void Elapsed();
    int64_t Now() const { return clock_.nsecsElapsed(); }

    TimerSchedule schedule_;
    QTimer qtimer_;
    QElapsedTimer clock_;
    int longestWaitMs_;
    bool deferred_ = false;
};

}  // namespace talvani
