#include "formats/brokentable.h"

#include "formats/noticewidth.h"

#include <algorithm>

namespace talvani {

std::string BrokenTableNotice(const std::string& fileName, size_t line) {
    std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    // A name may hold any byte but a slash; a line end would split the entry.
    std::replace_if(name.begin(), name.end(), [](char c) { return (c >= 0 && c < ' ') || c == 0x7f; }, '?');
    // One line of the list, so that the day's names stay in view below it.
    const std::string number = std::to_string(line);
    std::string full = line == 0 ? name + ": δεν διαβάζεται" : name + ", γρ. " + number + ": λάθος";
    if (FitsNoticeLine(full))
        return full;
    return line == 0 ? name + ": λάθος" : name + ":" + number + ": λάθος";
}

}  // namespace talvani
