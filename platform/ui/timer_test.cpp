#include "platform/ui/application.h"
#include "platform/ui/timer.h"
#include "platform/ui/timerschedule.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace talvani {

namespace {

constexpr int64_t Ms = 1'000'000;

// One step on a schedule: at time `at` (ms) do something, then expect
// the next firing at `due` (ms), or none.
struct Step {
    int64_t at;
    enum { Enable, Disable, SetInterval, Fire } action;
    uint32_t interval;
    std::optional<int64_t> due;
};

struct ScheduleCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }

const ScheduleCase ScheduleCases[] = {
    {"DisabledNeverFires", {{0, Step::SetInterval, 3000, std::nullopt}}},
    {"StartsWhenEnabled", {{0, Step::SetInterval, 3000, std::nullopt},
                           {100, Step::Enable, 0, 3100}}},
    {"EnablingAgainDoesNotRestart", {{0, Step::SetInterval, 3000, std::nullopt},
                                     {0, Step::Enable, 0, 3000},
                                     {500, Step::Enable, 0, 3000}}},
    {"SameIntervalDoesNotRestart", {{0, Step::SetInterval, 3000, std::nullopt},
                                    {0, Step::Enable, 0, 3000},
                                    {2000, Step::SetInterval, 3000, 3000}}},
    {"NewIntervalRestartsTheCount", {{0, Step::SetInterval, 3000, std::nullopt},
                                     {0, Step::Enable, 0, 3000},
                                     {2000, Step::SetInterval, 6000, 8000}}},
    {"IntervalZeroStaysSilent", {{0, Step::SetInterval, 0, std::nullopt},
                                 {0, Step::Enable, 0, std::nullopt},
                                 {4000, Step::SetInterval, 3000, 7000}}},
    {"SetWhileDisabledOnlyStores", {{0, Step::SetInterval, 3000, std::nullopt},
                                    {1000, Step::SetInterval, 5000, std::nullopt},
                                    {2000, Step::Enable, 0, 7000}}},
    {"FiresEveryIntervalFromTheLastFiring", {{0, Step::SetInterval, 1000, std::nullopt},
                                             {0, Step::Enable, 0, 1000},
                                             {1002, Step::Fire, 0, 2002}}},
    {"DisableStops", {{0, Step::SetInterval, 1000, std::nullopt},
                      {0, Step::Enable, 0, 1000},
                      {10, Step::Disable, 0, std::nullopt},
                      {20, Step::Enable, 0, 1020}}},
    {"FullUnsigned32BitRange", {{0, Step::SetInterval, UINT32_MAX, std::nullopt},
                                {0, Step::Enable, 0, int64_t{UINT32_MAX}}}},
};

class ScheduleTable : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleTable, NextFiring) {
    TimerSchedule schedule;
    for (const Step& step : GetParam().steps) {
        const int64_t now = step.at * Ms;
        switch (step.action) {
        case Step::Enable: schedule.SetEnabled(true, now); break;
        case Step::Disable: schedule.SetEnabled(false, now); break;
        case Step::SetInterval: schedule.SetInterval(step.interval, now); break;
        case Step::Fire: schedule.Fired(now); break;
        }
        const std::optional<int64_t> due = schedule.Due();
        EXPECT_EQ(due.has_value(), step.due.has_value()) << "after the step at " << step.at;
        if (due && step.due) {
            EXPECT_EQ(*due, *step.due * Ms) << "after the step at " << step.at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleTable, testing::ValuesIn(ScheduleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the event loop until the timer fired `count` times or `limitMs` passed;
// returns the moments of the firings.
std::vector<int64_t> FiringsOf(TTimer& timer, int count, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    std::vector<int64_t> firings;
    QEventLoop loop;
    timer.OnTimer = [&] {
        firings.push_back(clock.nsecsElapsed());
        if (static_cast<int>(firings.size()) == count)
            loop.quit();
    };
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return firings;
}

TEST(TimerComponent, NeverFiresEarly) {
    TTimer timer(nullptr);
    timer.SetInterval(40);
    timer.SetEnabled(true);
    const std::vector<int64_t> firings = FiringsOf(timer, 3, 2000);
    ASSERT_EQ(firings.size(), 3u);
    for (size_t i = 0; i < firings.size(); ++i)
        EXPECT_GE(firings[i], static_cast<int64_t>(i + 1) * 40 * Ms) << "firing " << i;
}

TEST(TimerComponent, NewIntervalWhileCountingStartsAfresh) {
    TTimer timer(nullptr);
    timer.SetInterval(60);
    timer.SetEnabled(true);
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(30, [&] { timer.SetInterval(80); });
    const std::vector<int64_t> firings = FiringsOf(timer, 1, 2000);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_GE(clock.nsecsElapsed(), 110 * Ms);
}

TEST(TimerComponent, ZeroIntervalAndDisabledStaySilent) {
    TTimer silent(nullptr);
    silent.SetInterval(0);
    silent.SetEnabled(true);
    EXPECT_TRUE(silent.Enabled());
    TTimer disabled(nullptr);
    disabled.SetInterval(10);
    EXPECT_TRUE(FiringsOf(silent, 1, 100).empty());
    EXPECT_TRUE(FiringsOf(disabled, 1, 50).empty());
}

TEST(TimerComponent, LongWaitInPiecesFiresOnceAndOnTime) {
    TTimer timer(nullptr, 30);
    timer.SetInterval(100);
    timer.SetEnabled(true);
    const std::vector<int64_t> firings = FiringsOf(timer, 2, 180);
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_GE(firings[0], 100 * Ms);
}

TEST(TimerComponent, LongestIntervalWaitsInPieces) {
    TTimer timer(nullptr);
    timer.SetInterval(UINT32_MAX);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.Interval(), UINT32_MAX);
    EXPECT_TRUE(FiringsOf(timer, 1, 50).empty());
}

}  // namespace

}  // namespace talvani
