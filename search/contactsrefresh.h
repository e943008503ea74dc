#pragma once

#include "contacts/reporter.h"

#include <filesystem>
#include <string>

namespace talvani {

// Brings the contacts' cache up to date where it is out of date
// (CacheOutOfDate in contacts/cacheupdate.h), so that contacts are found
// where the login start never ran, or ran long ago: program, talvani-contacts, updates it in the
// background, and the search reads it again once written. Where there is
// no cache yet, waits for the update FirstCacheWait at most, so that the
// first search may already find them.
void RefreshContactCache(const std::filesystem::path& program, const std::string& cache, const MessageSink& messages);

}  // namespace talvani
