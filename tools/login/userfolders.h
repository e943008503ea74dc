#pragma once

#include "base/userfolders.h"

#include <filesystem>

namespace talvani {

// The folders of the user's that talvani-login reads and writes, all
// absolute paths, taken from the XDG folders (base/userfolders.h).
struct UserFolders {
    std::filesystem::path Data;       // the user's name days and movable table
    std::filesystem::path State;      // the day of the last notice
    std::filesystem::path Runtime;    // the session's own folder; empty when there is none
    std::filesystem::path Temporary;  // where a private folder goes when there is none
};

UserFolders UserFoldersOf(const Environment& variable);

}  // namespace talvani
