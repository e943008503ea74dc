#pragma once

#include "contacts/contactsconfig.h"
#include "contacts/contactsources.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace talvani {

// What a read of the sources does to the contact cache, and the exit
// status it gives talvani-contacts --update-cache.
struct CacheUpdate {
    bool Replace = false;  // the read takes the place of the cache
    int Status = 0;        // from base/exitstatus.h, before the cache is written
};

// A read that found nothing and met an error (a broken sources list, an
// address book that did not answer) says nothing of the contacts, so the
// cache of an earlier one stays; a partial read replaces it. A user
// without contacts gets an empty cache, so that no later start waits for
// the first one.
CacheUpdate CacheUpdateOf(const ContactRead& read);

// How old the contact cache may be before a search brings it up to date.
inline constexpr std::chrono::hours ContactCacheAge{1};

// Whether a cache last written then (none: there is no cache) wants an
// update now: when it is missing, ContactCacheAge old or older, or dated
// after now, as after the clock was set back, which no waiting would age.
bool CacheOutOfDate(std::optional<std::filesystem::file_time_type> written, std::filesystem::file_time_type now);

// Whether the sources list at configPath, or a file or folder it lists,
// was changed after a cache written then: contacts set up since, which the
// cache does not hold yet. Looks at dates alone (stat), never into the
// sources, so that a start can ask; a folder's date changes when a file is
// added to it or removed, not when one is edited in place. The address
// book, which has no date to look at, never counts.
bool SourcesChangedSince(std::filesystem::file_time_type written, const std::string& configPath = ContactsConfigPath());

}  // namespace talvani
