#pragma once

#include <cstddef>
#include <string>

namespace talvani {

inline constexpr size_t MiB = size_t{1} << 20;

// The bytes of a regular file, a link counting as what it points to. A
// FIFO, a device or a socket is refused at once rather than waited on or
// read without end, and so is a file of more than maxBytes. Raises
// FileError, as "FILE: error: cannot be read: why".
std::string ReadRegularFile(const std::string& fileName, size_t maxBytes);

}  // namespace talvani
