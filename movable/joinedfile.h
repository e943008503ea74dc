#pragma once

#include <string>

// Writes the movable lines and then the user's name-day file, byte for
// byte, to output: first under a temporary name beside it, readable by the
// owner alone, then renamed, so that a reader never sees half a file and a
// link planted at the temporary name is never followed. The user's file is
// only read. Raises FileError when a file cannot be read or written; the
// temporary file is gone then.
void WriteJoinedFile(const std::string& movableLines, const std::string& userFile, const std::string& output);
