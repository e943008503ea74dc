#include "formats/brokentable.h"

#include <algorithm>

namespace talvani {

std::string BrokenTableNotice(const std::string& fileName, size_t line) {
    std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    // A name may hold any byte but a slash; a line end would split the entry.
    std::replace_if(name.begin(), name.end(), [](char c) { return (c >= 0 && c < ' ') || c == 0x7f; }, '?');
    if (line == 0)
        return name + ": δεν διαβάζεται";
    return name + ", γραμμή " + std::to_string(line) + ": λάθος";
}

}  // namespace talvani
