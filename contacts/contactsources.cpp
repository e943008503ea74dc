#include "contacts/contactsources.h"

#include "contacts/addressbook.h"
#include "contacts/contactcollector.h"
#include "contacts/readbudget.h"
#include "contacts/vcardpath.h"

namespace talvani {

ContactRead ReadContacts(const MessageSink& messages, const ReadLimits& limits, const std::vector<Contact>& earlier) {
    const auto sources = ReadContactsConfig(messages);
    if (!sources)
        return {};
    return ReadContactSources(*sources, messages, limits, earlier);
}

ContactRead ReadContactSources(const std::vector<ContactSource>& sources, const MessageSink& messages,
                               const ReadLimits& limits, const std::vector<Contact>& earlier) {
    Reporter reporter(messages);
    ReadBudget budget(limits);
    ContactCollector contacts(limits.MaxContacts);
    for (const ContactSource& source : sources) {
        if (contacts.Overflowed())
            break;
        switch (source.Type) {
        case ContactSource::Kind::VCards:
            ReadVCardPath(source.Path, budget, contacts, reporter);
            break;
        case ContactSource::Kind::AddressBook:
            ReadAddressBook(AddressBookUse::Listed, limits, contacts, reporter);
            break;
        case ContactSource::Kind::AddressBookIfRunning:
            ReadAddressBook(AddressBookUse::IfRunning, limits, contacts, reporter);
            break;
        }
    }
    contacts.KeepEarlier(earlier, reporter);
    return {contacts.Take(), !reporter.Failed()};
}

}  // namespace talvani
