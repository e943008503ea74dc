#include "movable/movabletable.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

std::vector<std::string> ReadLines(const std::string& fileName) {
    std::error_code ignored;
    if (std::filesystem::is_directory(fileName, ignored))
        throw FileError(fileName + ": error: cannot be read: " + std::strerror(EISDIR));
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw FileError(fileName + ": error: cannot be read: " + std::strerror(errno));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    if (file.bad())
        throw FileError(fileName + ": error: cannot be read: " + std::strerror(errno));
    return lines;
}

std::vector<MovableEntry> ReadMovableTable(const std::string& fileName) {
    std::vector<MovableEntry> entries;
    size_t number = 0;
    for (const std::string& line : ReadLines(fileName)) {
        TableLine parsed = ParseTableLine(line, ++number);
        if (!parsed.Error.empty())
            throw FileError(fileName + ":" + std::to_string(number) + ": error: " + parsed.Error, number);
        if (parsed.Entry)
            entries.push_back(std::move(*parsed.Entry));
    }
    return entries;
}
