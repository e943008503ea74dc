#pragma once

#include <cstdint>
#include <optional>

namespace talvani {

// When a timer is due, by the rules of the timer component: it fires once
// every interval, counted from when it was last started; it starts when it
// becomes enabled and starts afresh when its interval is set to a new value
// while enabled; with an interval of 0 it never fires. Times are
// nanoseconds of a steady clock, passed in so the rules can be tested
// without waiting; the interval is in milliseconds.
class TimerSchedule {
public:
    bool Enabled() const { return enabled_; }
    uint32_t Interval() const { return interval_; }

    void SetEnabled(bool enabled, int64_t now);
    void SetInterval(uint32_t interval, int64_t now);
    // The moment of the next firing, if any.
    std::optional<int64_t> Due() const;
    // The timer fired at `now`: the next interval counts from here.
    void Fired(int64_t now);

private:
    bool enabled_ = false;
    uint32_t interval_ = 0;
    int64_t startedAt_ = 0;
};

}  // namespace talvani
