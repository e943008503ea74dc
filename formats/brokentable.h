#pragma once

#include <cstddef>
#include <string>

namespace talvani {

// The line the notice shows when the user's own table cannot be used and
// the installed one stands in: short, in Greek, naming the file (without
// its folder) and the line at fault, e.g. "movable.dat, γραμμή 59: λάθος".
// line is 0 when the file as a whole cannot be read.
std::string BrokenTableNotice(const std::string& fileName, size_t line);

}  // namespace talvani
