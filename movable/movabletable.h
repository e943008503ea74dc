#pragma once

#include "movable/movableentry.h"

#include <stdexcept>
#include <string>
#include <vector>

// A file that cannot be used, worded as "FILE:LINE: error: message" for a
// line of the table, "FILE: error: message" for a file as a whole.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, size_t line = 0) : std::runtime_error(message), line_(line) {}
    // The line of the file at fault, from 1; 0 for the file as a whole.
    size_t Line() const { return line_; }

private:
    size_t line_;
};

// The lines of a text file without their line ends (LF or CR LF). Raises
// FileError when the file cannot be read.
std::vector<std::string> ReadLines(const std::string& fileName);

// The entries of the movable table in file order. Raises FileError at the
// first line that is not an entry, a comment or blank.
std::vector<MovableEntry> ReadMovableTable(const std::string& fileName);
