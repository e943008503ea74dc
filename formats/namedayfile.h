#pragma once

#include "base/regularfile.h"

#include <string>

namespace talvani {

// The user's file is read whole to be joined; the names of the whole year
// take about 30 KB.
inline constexpr size_t MaxNameDayFileBytes = 64 * MiB;

// The user's name-day file, byte for byte; it is only read. Raises
// FileError when it cannot be read: not a regular file, or larger than
// MaxNameDayFileBytes.
std::string ReadNameDayFile(const std::string& fileName);

}  // namespace talvani
