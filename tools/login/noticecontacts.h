#pragma once

#include <filesystem>

namespace talvani {

// The contact cache for the notice, as the last update left it. Starts
// program, talvani-contacts, to bring it up to date for the next start
// (contacts/contactsupdate.h). The very first start, with no cache yet,
// waits FirstCacheWait for it; past that the notice shows without
// contacts this once.
std::filesystem::path NoticeContactCache(const std::filesystem::path& program);

}  // namespace talvani
