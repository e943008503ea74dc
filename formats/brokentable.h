#pragma once

#include <cstddef>
#include <string>

namespace talvani {

// The line the notice shows when a file of the user's cannot be used (the
// installed table stands in for theirs; of their name days, the lines
// before the fault are shown): in Greek, naming the file (without its
// folder) and the line at fault, e.g. "movable.dat, γρ. 59: λάθος", in
// fewer words where that would not fit on one line of the notice's list.
// line is 0 when the file as a whole cannot be read.
std::string BrokenTableNotice(const std::string& fileName, size_t line);

}  // namespace talvani
