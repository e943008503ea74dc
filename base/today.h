#pragma once

#include <chrono>
#include <string>

namespace talvani {

// Today by the local clock.
std::chrono::year_month_day LocalToday();

// A day as YYYY-MM-DD.
std::string IsoDate(std::chrono::year_month_day date);

}  // namespace talvani
