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
    std::vector<Contact> Take() { return std::move(contacts_); }

private:
    size_t maxContacts_;
    bool overflowed_ = false;
    std::vector<Contact> contacts_;
    std::unordered_set<std::string> seen_;
};

}  // namespace talvani
