#pragma once

#include <filesystem>

// Where this copy of Talvani keeps its files, found from talvani-login's
// own place, so that a copy under any prefix runs its own talvani on its
// own data, whatever PATH holds.
struct Installation {
    std::filesystem::path Talvani;   // the program beside talvani-login
    std::filesystem::path Contacts;  // talvani-contacts, beside it too
    std::filesystem::path Share;     // the installed name days, movable table and commonness list
};

// The files of the installation that program, the path of talvani-login,
// belongs to.
Installation InstallationOf(const std::filesystem::path& program);
