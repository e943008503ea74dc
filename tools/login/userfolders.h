#pragma once

#include <filesystem>
#include <functional>

namespace talvani {

// The value of an environment variable; nullptr when it is not set.
using Environment = std::function<const char*(const char*)>;

// The folders of the user's that talvani-login reads and writes, all
// absolute paths. The XDG variables follow the base directory rules: one
// that is unset, empty or not an absolute path is ignored in favour of its
// default under the home folder.
struct UserFolders {
    std::filesystem::path Data;       // the user's name days and movable table
    std::filesystem::path State;      // the day of the last notice
    std::filesystem::path Runtime;    // the session's own folder; empty when there is none
    std::filesystem::path Temporary;  // where a private folder goes when there is none
};

UserFolders UserFoldersOf(const Environment& variable);

}  // namespace talvani
