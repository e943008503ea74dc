#pragma once

#include <string>
#include <vector>

namespace talvani {

// What the arguments ask for: --daily first, for the daily timer's start,
// which shows the notice only on a day without one; everything else goes
// to talvani as it is.
struct LoginCommand {
    bool Daily = false;
    std::vector<std::string> NoticeArguments;
};

// Reads the arguments that follow the program name.
LoginCommand ParseLoginCommand(const std::vector<std::string>& arguments);

}  // namespace talvani
