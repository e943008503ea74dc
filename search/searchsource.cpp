#include "search/searchsource.h"

#include "contacts/contactcache.h"
#include "base/fileerror.h"
#include "formats/commonness.h"
#include "formats/datafiles.h"
#include "formats/joining.h"
#include "names/twelvemonths.h"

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

namespace {

// Without the list the day's lines keep the order the login start, also
// without it, gives them.
Commonness ReadCommonnessOrNone(const fs::path& fileName, const SearchSource::Messages& messages) {
    try {
        return ReadCommonness(fileName.string());
    } catch (const FileError& error) {
        messages(error.what());
        return {};
    }
}

}  // namespace

fs::file_time_type SearchSource::CacheTime() const {
    std::error_code ignored;
    return fs::last_write_time(contactCache_, ignored);
}

void SearchSource::Build(std::chrono::year_month_day day) {
    const NameFiles files = ReadNameFiles(folders_);
    for (const std::string& message : files.Messages)
        messages_(message);
    auto index = std::make_unique<NameIndex>(LinesOfTwelveMonthsFrom(files.Fixed, files.Movable, day), files.Names,
                                             files.UserNames);
    const Commonness commonness = ReadCommonnessOrNone(folders_.Installed / CommonestListName, messages_);
    const std::chrono::sys_days today(day);
    const std::chrono::sys_days tomorrow = today + std::chrono::days(1);
    DayWordDays days{{today, JoinedDayLines(files.Fixed, files.Movable, commonness, today)},
                     {tomorrow, JoinedDayLines(files.Fixed, files.Movable, commonness, tomorrow)}};
    cacheTime_ = CacheTime();
    auto search = std::make_unique<NameSearch>(*index, ReadContactCache(messages_, contactCache_),
                                               DefaultDayWording(), days);
    days_ = std::move(days);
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
            search_ = std::make_unique<NameSearch>(*index_, ReadContactCache(messages_, contactCache_),
                                                   DefaultDayWording(), days_);
        }
    } catch (const FileError& error) {
        messages_(error.what());
        builtFor_ = today;
    }
    return *search_;
}

}  // namespace talvani
