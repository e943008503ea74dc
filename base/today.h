#pragma once

#include <chrono>

// Today by the local clock.
std::chrono::year_month_day LocalToday();
