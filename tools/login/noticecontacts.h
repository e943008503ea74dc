#pragma once

#include <filesystem>
#include <optional>

namespace talvani {

// The contact cache for the notice, as the last update left it, and the
// update of program, talvani-contacts, that brings it up to date for the
// next start (contacts/contactsupdate.h).
class NoticeContacts {
public:
    // The very first start, with no cache yet, and the first after the
    // contacts were set up or changed (SourcesChangedSince: the dates of
    // the sources list and of what it lists, nothing read), start the
    // update at once and wait FirstCacheWait for it; past that the notice
    // shows the cache as it is this once.
    explicit NoticeContacts(std::filesystem::path program);

    const std::filesystem::path& Cache() const { return cache_; }

    // Starts the update, unless the first start already has: called once
    // the notice has ended, so that its start shares nothing with the
    // update, whose reading of the address book is for the next start.
    void UpdateForNextStart();

private:
    std::filesystem::path program_;
    std::filesystem::path cache_;
    bool started_ = false;
};

}  // namespace talvani
