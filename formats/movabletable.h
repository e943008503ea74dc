#pragma once

#include "base/fileerror.h"
#include "formats/movableentry.h"
#include "base/regularfile.h"

#include <string>
#include <vector>

namespace talvani {

// A movable table or a list of names is read whole; the shipped ones take
// a few kilobytes.
inline constexpr size_t MaxTableBytes = 1 * MiB;

// The lines of a text file without their line ends (LF or CR LF). Raises
// FileError when the file cannot be read: not a regular file, or larger
// than MaxTableBytes.
std::vector<std::string> ReadLines(const std::string& fileName);

// The entries of the movable table in file order. Raises FileError at the
// first line that is not an entry, a comment or blank.
std::vector<MovableEntry> ReadMovableTable(const std::string& fileName);

}  // namespace talvani
