#include "timer.h"

#include "errorreport.h"
#include "errors.h"
#include "handlers.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TTimer*>& Timers() {
    static std::vector<TTimer*> timers;
    return timers;
}

}  // namespace

TTimer::TTimer(QObject* owner, int longestWaitMs)
    : QObject(owner), longestWaitMs_(std::max(longestWaitMs, 1)) {
    clock_.start();
    qtimer_.setSingleShot(true);
    // Coarse timers may fire up to 5% early.
    qtimer_.setTimerType(Qt::PreciseTimer);
    connect(&qtimer_, &QTimer::timeout, this, [this] { Elapsed(); });
    Timers().push_back(this);
}

TTimer::~TTimer() {
    std::erase(Timers(), this);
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
    if (ErrorReportOpen()) {
        deferred_ = true;
        return;
    }
    schedule_.Fired(Now());
    Arm();
    RunHandler(OnTimer);
}

void TTimer::FireDeferred() {
    // A handler may destroy timers; work from a copy of the list.
    const std::vector<TTimer*> timers = Timers();
    for (TTimer* timer : timers) {
        if (std::find(Timers().begin(), Timers().end(), timer) == Timers().end())
            continue;
        if (std::exchange(timer->deferred_, false))
            timer->Elapsed();
    }
}
