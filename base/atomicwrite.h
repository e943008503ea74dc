#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace talvani {

// Writes bytes to output: first under a temporary name beside
// it, readable by the owner alone, then renamed, so that a reader never
// sees half a file and a link planted at the temporary name is never
// followed. Raises FileError when it cannot be written; the temporary
// file is gone then, and also when SIGTERM, SIGINT or SIGHUP ends the
// program meanwhile. beforeRename lets a test act in between.
void WriteFileAtomically(std::string_view bytes, const std::string& output,
                     const std::function<void()>& beforeRename = {});

// Writes bytes to the file a user named with --output, atomically as
// above, but to the file it names: a symbolic link is followed to the
// file it leads to, which is written in its own folder (a link to nothing
// creates that file), so that a link into a published folder stays one
// and its target is updated; and a file replaced keeps its permissions,
// a new one being readable by its owner alone. Links in a loop, or too
// many links in a row, raise FileError.
void WriteOutputFile(std::string_view bytes, const std::string& output, const std::function<void()>& beforeRename = {});

}  // namespace talvani
