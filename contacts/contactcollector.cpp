#include "contacts/contactcollector.h"
#include "base/translate.h"

#include <utility>

namespace talvani {

ContactCollector::ContactCollector(size_t maxContacts) : maxContacts_(maxContacts) {}

bool ContactCollector::Add(Contact contact, const std::string& where, Reporter& reporter) {
    if (contacts_.size() >= maxContacts_) {
        if (!overflowed_)
            reporter.Error(where, Formatted(Tr("more than %s contacts; the rest are not read"), std::to_string(maxContacts_)));
        overflowed_ = true;
        return false;
    }
    // Names hold no tabs.
    if (seen_.insert(contact.DisplayName + '\t' + contact.GivenName).second)
        contacts_.push_back(std::move(contact));
    return true;
}

}  // namespace talvani
