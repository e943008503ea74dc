#include "tools/login/noticecontacts.h"

#include "contacts/cacheupdate.h"
#include "contacts/contactcache.h"
#include "contacts/contactsupdate.h"
#include "tools/login/report.h"

#include <string>
#include <sys/stat.h>
#include <utility>

namespace talvani {

NoticeContacts::NoticeContacts(std::filesystem::path program)
    : program_(std::move(program)), cache_(ContactCachePath()) {
    struct stat status {};
    if (::lstat(cache_.c_str(), &status) == 0) {
        std::error_code error;
        const std::filesystem::file_time_type written = std::filesystem::last_write_time(cache_, error);
        if (error || !SourcesChangedSince(written))
            return;
    }
    started_ = true;
    if (const std::optional<ContactsUpdate> update = ContactsUpdate::Start(program_, Report))
        update->WaitFor(FirstCacheWait);
}

void NoticeContacts::UpdateForNextStart() {
    if (!std::exchange(started_, true))
        ContactsUpdate::Start(program_, Report);
}

}  // namespace talvani
