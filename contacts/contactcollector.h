#pragma once

#include "contacts/contact.h"
#include "contacts/reporter.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace talvani {

// The contacts of one read, in the order found: a contact whose two names
// are both those of one before it (the same person in two sources) is
// kept once. Takes no more than a limit.
class ContactCollector {
public:
    explicit ContactCollector(size_t maxContacts);
    // False when the limit is reached: the contact is not taken, and the
    // first time an error says so at where.
    bool Add(Contact contact, const std::string& where, Reporter& reporter);
    // A contact had to be left out: there is no use reading on.
    bool Overflowed() const { return overflowed_; }
    size_t Room() const { return maxContacts_ - contacts_.size(); }

    // An origin (a vCard file, one address book) was read whole: its
    // contacts of an earlier read give way to those of this one.
    void ReadWhole(const std::string& origin);
    // What lies at or under origin (a file, a folder, the address book or
    // one of its books) is there but cannot be read this time: a
    // permission, an I/O error, no answer. where names it in messages.
    void Unreadable(std::string origin, const std::string& where);
    // Takes those of earlier (the cache's contacts) that lie under an
    // origin that could not be read and was not read whole since, in their
    // order and without their calendar names, which are found anew; a
    // warning at each such origin says how many it keeps. A contact of a
    // source that is gone, or no longer listed, is not taken.
    void KeepEarlier(const std::vector<Contact>& earlier, Reporter& reporter);

    std::vector<Contact> Take() { return std::move(contacts_); }

private:
    struct Unread {
        std::string Origin;
        std::string Where;
    };

    size_t maxContacts_;
    bool overflowed_ = false;
    std::vector<Contact> contacts_;
    std::unordered_set<std::string> seen_;
    std::unordered_set<std::string> readWhole_;
    std::vector<Unread> unreadable_;
};

}  // namespace talvani
