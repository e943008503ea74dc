#pragma once

#include <chrono>
#include <filesystem>

// How long the very first start, with no contact cache yet, waits for the
// first update to write one; past that the notice shows without contacts
// this once.
inline constexpr std::chrono::milliseconds FirstCacheWait{250};

// The contact cache for the notice, as the last update left it. Starts
// program, talvani-contacts, to bring it up to date for the next start
// (contactsupdate.h).
std::filesystem::path NoticeContactCache(const std::filesystem::path& program);
