#pragma once

#include "base/printable.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace talvani {

// A file that cannot be used, worded as "FILE:LINE: error: message" for a
// line of the table, "FILE: error: message" for a file as a whole. The
// name and the quoted line may hold any byte, a NUL among them, which
// what() would end at: the message is kept as PrintableText shows it.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, size_t line = 0)
        : std::runtime_error(PrintableText(message)), line_(line) {}
    // The line of the file at fault, from 1; 0 for the file as a whole.
    size_t Line() const { return line_; }

private:
    size_t line_;
};

}  // namespace talvani
