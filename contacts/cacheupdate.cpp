#include "contacts/cacheupdate.h"

#include "base/exitstatus.h"

namespace talvani {

CacheUpdate CacheUpdateOf(const ContactRead& read) {
    if (read.Contacts.empty() && !read.Complete)
        return {false, ExitInPart};
    return {true, read.Complete ? ExitDone : ExitInPart};
}

bool CacheOutOfDate(std::optional<std::filesystem::file_time_type> written, std::filesystem::file_time_type now) {
    return !written || *written > now || now - *written >= ContactCacheAge;
}

}  // namespace talvani
