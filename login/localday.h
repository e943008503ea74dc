#pragma once

#include <chrono>

// Today by the local clock, the day the notice is for.
std::chrono::year_month_day LocalToday();
