#pragma once

#include "movableentry.h"

#include <stdexcept>
#include <string>
#include <vector>

// Where the table cannot be used, worded as "FILE:LINE: error: message"
// (or "FILE: error: message" for the file as a whole).
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of a text file without their line ends (LF or CR LF). Raises
// TableError when the file cannot be read.
std::vector<std::string> ReadLines(const std::string& fileName);

// The entries of the movable table in file order. Raises TableError at the
// first line that is not an entry, a comment or blank.
std::vector<MovableEntry> ReadMovableTable(const std::string& fileName);
