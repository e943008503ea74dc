#pragma once

#include <chrono>

namespace talvani {

// Today by the local clock.
std::chrono::year_month_day LocalToday();

}  // namespace talvani
