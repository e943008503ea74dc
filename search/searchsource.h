#pragma once

#include "names/namedata.h"
#include "names/nameindex.h"
#include "search/namesearch.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace talvani {

// The search over the user's name data and contacts, kept current: the
// index is built from the name data once and again when the day changes,
// the contacts read again from the login start's cache when it changes.
// The day words find the names of the day built for and of the next, in
// the order the login start gives them.
class SearchSource {
public:
    using Today = std::function<std::chrono::year_month_day()>;
    using Messages = std::function<void(const std::string&)>;

    // Raises FileError (movable/fileerror.h) when the installed data cannot
    // be used; what is wrong with the user's files goes to `messages`.
    SearchSource(DataFolders folders, std::string contactCache, Messages messages, Today today);
    ~SearchSource();
    SearchSource(const SearchSource&) = delete;
    SearchSource& operator=(const SearchSource&) = delete;

    // The search for today. Where a new day's data cannot be read, the
    // last day's search stays, and the message says why.
    const NameSearch& Current();

private:
    void Build(std::chrono::year_month_day day);
    std::filesystem::file_time_type CacheTime() const;

    DataFolders folders_;
    std::string contactCache_;
    Messages messages_;
    Today today_;
    std::chrono::year_month_day builtFor_;
    std::filesystem::file_time_type cacheTime_;
    std::unique_ptr<NameIndex> index_;
    std::unique_ptr<NameSearch> search_;
    DayWordDays days_;  // what the day words of the day built for find
};

}  // namespace talvani
