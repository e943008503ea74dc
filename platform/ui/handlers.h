#pragma once

#include <functional>

namespace talvani {

// Runs one of the program's handlers. An error escaping it goes to the
// error report and the program goes on: nothing may escape into Qt's
// event loop. Once the program is ending, no handler runs any more.
void RunHandler(const std::function<void()>& handler);

// Stops (or lets again) every later RunHandler.
void SetHandlersStopped(bool stopped);

}  // namespace talvani
