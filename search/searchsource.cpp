#include "search/searchsource.h"

#include "contacts/contactcache.h"
#include "base/fileerror.h"

namespace talvani {

namespace fs = std::filesystem;

SearchSource::SearchSource(DataFolders folders, std::string contactCache, Messages messages, Today today)
    : folders_(std::move(folders)),
      contactCache_(std::move(contactCache)),
      messages_(std::move(messages)),
      today_(std::move(today)) {
    Build(today_());
}

SearchSource::~SearchSource() = default;

fs::file_time_type SearchSource::CacheTime() const {
    std::error_code ignored;
    return fs::last_write_time(contactCache_, ignored);
}

void SearchSource::Build(std::chrono::year_month_day day) {
    const NameData data = ReadNameData(folders_, day);
    for (const std::string& message : data.Messages)
        messages_(message);
    auto index = std::make_unique<NameIndex>(data.Lines, data.Names, data.UserNames);
    cacheTime_ = CacheTime();
    auto search = std::make_unique<NameSearch>(*index, ReadContactCache(messages_, contactCache_));
    // The old search refers to the old index: it goes first.
    search_ = std::move(search);
    index_ = std::move(index);
    builtFor_ = day;
}

const NameSearch& SearchSource::Current() {
    const std::chrono::year_month_day today = today_();
    try {
        if (today != builtFor_) {
            Build(today);
        } else if (CacheTime() != cacheTime_) {
            cacheTime_ = CacheTime();
            search_ = std::make_unique<NameSearch>(*index_, ReadContactCache(messages_, contactCache_));
        }
    } catch (const FileError& error) {
        messages_(error.what());
        builtFor_ = today;
    }
    return *search_;
}

}  // namespace talvani
