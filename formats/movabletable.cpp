#include "formats/movabletable.h"

#include "base/regularfile.h"
#include "base/translate.h"

#include <algorithm>

namespace talvani {

std::vector<std::string> ReadLines(const std::string& fileName) {
    const std::string bytes = ReadRegularFile(fileName, MaxTableBytes);
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::vector<MovableEntry> ReadMovableTable(const std::string& fileName) {
    std::vector<MovableEntry> entries;
    size_t number = 0;
    for (const std::string& line : ReadLines(fileName)) {
        TableLine parsed = ParseTableLine(line, ++number);
        if (!parsed.Error.empty())
            throw FileError(Formatted(Tr("%s:%s: error: %s"), fileName, std::to_string(number), parsed.Error), number);
        if (parsed.Entry)
            entries.push_back(std::move(*parsed.Entry));
    }
    return entries;
}

}  // namespace talvani
