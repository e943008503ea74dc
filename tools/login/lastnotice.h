#pragma once

#include <chrono>
#include <filesystem>

namespace talvani {

// The day of the last notice, kept as YYYY-MM-DD in last-notice in the
// state folder, so that the daily start shows the notice only on a day
// that has had none.
class LastNotice {
public:
    explicit LastNotice(std::filesystem::path stateFolder);

    // The day kept is that day.
    bool Was(std::chrono::year_month_day day) const;

    // Keeps day as the last notice's, once the state folder is there:
    // talvani-autostart makes it when it switches the daily start on, and
    // makeFolder makes it should it be gone. Before, a start writes nothing
    // in the user's folders. A day that cannot be kept is let go.
    void Keep(std::chrono::year_month_day day, bool makeFolder) const;

private:
    std::filesystem::path folder_;
};

}  // namespace talvani
