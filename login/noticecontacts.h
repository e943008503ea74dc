#pragma once

#include "contacts/contact.h"

#include <chrono>
#include <filesystem>
#include <vector>

// How long the very first start, with no contact cache yet, waits for the
// first update to write one; past that the notice shows without contacts
// this once.
inline constexpr std::chrono::milliseconds FirstCacheWait{250};

// The contacts for the notice: those of the cache, of the last update.
// Starts program, talvani-contacts, to bring the cache up to date for the
// next start (contactsupdate.h). Without a cache, or with one that cannot
// be read, none, after saying what is wrong with it.
std::vector<Contact> NoticeContacts(const std::filesystem::path& program);
