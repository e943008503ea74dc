#pragma once

#include <filesystem>
#include <functional>

namespace talvani {

// The value of an environment variable; nullptr when it is not set.
using Environment = std::function<const char*(const char*)>;

// The process's own environment.
const char* ProcessVariable(const char* name);

// The user's folders by the XDG base directory rules, all absolute paths.
// A variable that is unset, empty or not an absolute path is ignored in
// favour of its default, HOME too (whose default is the account's home).
struct XdgFolders {
    std::filesystem::path Home;     // $HOME, or the account's home folder
    std::filesystem::path Data;     // $XDG_DATA_HOME, or ~/.local/share
    std::filesystem::path Config;   // $XDG_CONFIG_HOME, or ~/.config
    std::filesystem::path Cache;    // $XDG_CACHE_HOME, or ~/.cache
    std::filesystem::path State;    // $XDG_STATE_HOME, or ~/.local/state
    std::filesystem::path Runtime;  // $XDG_RUNTIME_DIR; empty when there is none
};

XdgFolders XdgFoldersOf(const Environment& variable = ProcessVariable);

// Talvani's folder for the user's own name-day files: the data folder's talvani.
std::filesystem::path UserDataFolder(const Environment& variable = ProcessVariable);

}  // namespace talvani
