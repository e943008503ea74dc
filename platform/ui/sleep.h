#pragma once

#include <functional>

namespace talvani {

// Blocks the calling thread for a number of milliseconds; no event runs
// meanwhile.
void Sleep(unsigned milliseconds);

// A pause of a number of milliseconds; a parameter wherever the program
// pauses, as the clock is wherever it reads the time.
using Pause = std::function<void(unsigned milliseconds)>;

}  // namespace talvani
