#include "search/contactsrefresh.h"

#include "contacts/cacheupdate.h"
#include "contacts/contactsupdate.h"

#include <optional>

namespace talvani {

namespace fs = std::filesystem;

void RefreshContactCache(const fs::path& program, const std::string& cache, const MessageSink& messages) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(cache, error);
    const bool missing = static_cast<bool>(error);
    if (!CacheOutOfDate(missing ? std::nullopt : std::optional(written), fs::file_time_type::clock::now()))
        return;
    const std::optional<ContactsUpdate> update = ContactsUpdate::Start(program, messages);
    if (missing && update)
        update->WaitFor(FirstCacheWait);
}

}  // namespace talvani
