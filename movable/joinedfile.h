#pragma once

#include <string>
#include <string_view>

// The user's name-day file, byte for byte; it is only read. Raises
// FileError when it cannot be read.
std::string ReadNameDayFile(const std::string& fileName);

// Writes the joined file to output: first under a temporary name beside
// it, readable by the owner alone, then renamed, so that a reader never
// sees half a file and a link planted at the temporary name is never
// followed. Raises FileError when it cannot be written; the temporary
// file is gone then.
void WriteJoinedFile(std::string_view bytes, const std::string& output);
