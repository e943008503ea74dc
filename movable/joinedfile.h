#pragma once

#include "movable/regularfile.h"

#include <functional>
#include <string>
#include <string_view>

// The user's file is read whole to be joined; the names of the whole year
// take about 30 KB.
inline constexpr size_t MaxNameDayFileBytes = 64 * MiB;

// The user's name-day file, byte for byte; it is only read. Raises
// FileError when it cannot be read: not a regular file, or larger than
// MaxNameDayFileBytes.
std::string ReadNameDayFile(const std::string& fileName);

// Writes the joined file to output: first under a temporary name beside
// it, readable by the owner alone, then renamed, so that a reader never
// sees half a file and a link planted at the temporary name is never
// followed. Raises FileError when it cannot be written; the temporary
// file is gone then, and also when SIGTERM, SIGINT or SIGHUP ends the
// program meanwhile. beforeRename lets a test act in between.
void WriteJoinedFile(std::string_view bytes, const std::string& output,
                     const std::function<void()>& beforeRename = {});
