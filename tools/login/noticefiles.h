#pragma once

#include "formats/datafiles.h"

#include <filesystem>

namespace talvani {

// The files the notice is made from.
struct NoticeFiles {
    std::filesystem::path Names;           // the name days the movable ones are merged into
    std::filesystem::path UserTable;       // the user's own movable table; empty when there is none
    std::filesystem::path InstalledTable;  // the installed movable table
    std::filesystem::path Commonest;       // the calendar names, commonest first
    std::filesystem::path Contacts = {};   // the contact cache; empty for none
};

// The user's files in data where they are there, else the installed ones
// in share. Until the user has a name-day file of their own, the first
// start, from the menu say, shows the installed one and writes nothing in
// the user's folders; whatever stands at the name of the user's file,
// even a broken link, is theirs, for talvani to report.
NoticeFiles NoticeFilesOf(const std::filesystem::path& data, const std::filesystem::path& share);

}  // namespace talvani
