#include "contacts/cacheupdate.h"

#include "base/exitstatus.h"

#include <algorithm>

namespace talvani {

CacheUpdate CacheUpdateOf(const ContactRead& read) {
    if (read.Contacts.empty() && !read.Complete)
        return {false, ExitInPart};
    return {true, read.Complete ? ExitDone : ExitInPart};
}

bool SourcesChangedSince(std::filesystem::file_time_type written, const std::string& configPath) {
    const auto changed = [written](const std::string& path) {
        std::error_code error;
        const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
        return !error && time > written;
    };
    if (changed(configPath))
        return true;
    // The update says what is wrong with the list; here it only waits or not.
    const auto sources = ReadContactsConfig({}, configPath);
    return sources && std::any_of(sources->begin(), sources->end(), [&](const ContactSource& source) {
               return source.Type == ContactSource::Kind::VCards && changed(source.Path);
           });
}

bool CacheOutOfDate(std::optional<std::filesystem::file_time_type> written, std::filesystem::file_time_type now) {
    return !written || *written > now || now - *written >= ContactCacheAge;
}

}  // namespace talvani
