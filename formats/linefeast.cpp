#include "formats/linefeast.h"

#include "base/trimmed.h"

namespace talvani {

std::string_view FeastOf(std::string_view line) {
    const size_t open = line.find('(');
    if (open == std::string_view::npos)
        return {};
    const size_t close = line.rfind(')');
    const size_t end = close == std::string_view::npos || close < open ? line.size() : close;
    return Trimmed(line.substr(open + 1, end - open - 1));
}

}  // namespace talvani
