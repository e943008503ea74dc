#pragma once

#include <filesystem>

namespace talvani {

// Where this copy of Talvani keeps its files, found from the running
// program's own place, so that a copy installed under any prefix runs its
// own programs on its own data, whatever PATH holds.
struct Installation {
    std::filesystem::path Talvani;   // the notice, beside the program
    std::filesystem::path Contacts;  // talvani-contacts, beside it too
    std::filesystem::path Share;     // share/talvani: the installed data files
};

// The files of the installation that program, a path in its bin folder,
// belongs to.
Installation InstallationOf(const std::filesystem::path& program);

// The message catalogues of the installation that program belongs to:
// the ones a build compiles beside its programs, where they are, else
// share/locale.
std::filesystem::path LocaleFolderOf(const std::filesystem::path& program);

// The running program's own path: /proc/self/exe, or where that cannot be
// read, argv0 made absolute.
std::filesystem::path RunningProgram(const char* argv0);

// The installation of the running program; argv0 stands in where
// /proc/self/exe cannot be read.
Installation RunningInstallation(const char* argv0);

// The installed data folder of the running program.
std::filesystem::path InstalledDataFolder(const char* argv0);

}  // namespace talvani
