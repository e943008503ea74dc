#pragma once

#include <functional>

// Blocks the calling thread for a number of milliseconds; no event runs
// meanwhile.
void Sleep(unsigned milliseconds);

// Replaces the pause, for tests.
void SetSleepForTests(std::function<void(unsigned)> sleep);
