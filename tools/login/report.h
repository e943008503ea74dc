#pragma once

#include <string>

namespace talvani {

// Tells the user on the standard error what went wrong, as
// "talvani-login: message", the one form of every report of the program.
void Report(const std::string& message);

}  // namespace talvani
