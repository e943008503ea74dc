#include "platform/ui/timerschedule.h"

namespace talvani {

void TimerSchedule::SetEnabled(bool enabled, int64_t now) {
    if (enabled && !enabled_)
        startedAt_ = now;
    enabled_ = enabled;
}

void TimerSchedule::SetInterval(uint32_t interval, int64_t now) {
    if (interval == interval_)
        return;
    interval_ = interval;
    if (enabled_)
        startedAt_ = now;
}

std::optional<int64_t> TimerSchedule::Due() const {
    if (!enabled_ || interval_ == 0)
        return std::nullopt;
    return startedAt_ + int64_t{interval_} * 1'000'000;
}

void TimerSchedule::Fired(int64_t now) {
    startedAt_ = now;
}

}  // namespace talvani
