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

}  // namespace talvani
