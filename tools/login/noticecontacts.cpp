#include "tools/login/noticecontacts.h"

#include "contacts/contactcache.h"
#include "contacts/contactsupdate.h"
#include "tools/login/report.h"

#include <optional>
#include <string>
#include <sys/stat.h>

namespace talvani {

std::filesystem::path NoticeContactCache(const std::filesystem::path& program) {
    const std::string cache = ContactCachePath();
    struct stat status {};
    const bool cached = ::lstat(cache.c_str(), &status) == 0;
    const std::optional<ContactsUpdate> update = ContactsUpdate::Start(program, Report);
    if (!cached && update)
        update->WaitFor(FirstCacheWait);
    return cache;
}

}  // namespace talvani
