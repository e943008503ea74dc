#pragma once

#include "base/commandline.h"
#include "base/translate.h"

#include <string>
#include <vector>

namespace talvani {

inline constexpr const char* LoginUsage = TrLater(
    "Usage: talvani-login [--daily] [MSEC x]  (shows the notice at login, the movable name days of the twelve "
    "months from today joined with the name-day file; --daily, for the daily timer, shows it only on a day "
    "without one; MSEC x go to talvani as they are)");

// What the arguments ask for: --daily, for the daily timer's start, which
// shows the notice only on a day without one. Our options come first; from
// the first argument that is none, everything goes to talvani as it is,
// whose display time may be written with a sign.
struct LoginCommand : CommonCommand {
    bool Daily = false;
    std::vector<std::string> NoticeArguments;
};

// Reads the arguments that follow the program name.
LoginCommand ParseLoginCommand(const std::vector<std::string>& arguments);

}  // namespace talvani
