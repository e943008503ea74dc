#include "platform/ui/timer.h"

#include "platform/core/errors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/reportscope.h"

#include <algorithm>
#include <utility>

namespace talvani {

TTimer::TTimer(QObject* owner, int longestWaitMs)
    : QObject(owner), longestWaitMs_(std::max(longestWaitMs, 1)) {
    clock_.start();
    qtimer_.setSingleShot(true);
    // Coarse timers may fire up to 5% early.
    qtimer_.setTimerType(Qt::PreciseTimer);
    connect(&qtimer_, &QTimer::timeout, this, [this] { Elapsed(); });
}

void TTimer::SetEnabled(bool enabled) {
    schedule_.SetEnabled(enabled, Now());
    Arm();
    if (schedule_.Due() && !qtimer_.isActive())
        throw EOutOfResources(QStringLiteral("Not enough timers available"));
}

void TTimer::SetInterval(uint32_t interval) {
    schedule_.SetInterval(interval, Now());
    Arm();
}

// Waits for the next due moment, in pieces no longer than a Qt timer takes.
void TTimer::Arm() {
    const std::optional<int64_t> due = schedule_.Due();
    if (!due) {
        qtimer_.stop();
        return;
    }
    const int64_t waitMs = (*due - Now() + 999'999) / 1'000'000;
    qtimer_.start(static_cast<int>(std::clamp<int64_t>(waitMs, 0, longestWaitMs_)));
}

void TTimer::Elapsed() {
    const std::optional<int64_t> due = schedule_.Due();
    if (!due)
        return;
    if (Now() < *due) {
        Arm();
        return;
    }
    // Due under an open error report: fire once it is dismissed.
    if (ReportScope::Open()) {
        if (!std::exchange(deferred_, true))
            ReportScope::WhenClosed(this, [this] {
                deferred_ = false;
                Elapsed();
            });
        return;
    }
    schedule_.Fired(Now());
    Arm();
    RunHandler(OnTimer);
}

}  // namespace talvani
