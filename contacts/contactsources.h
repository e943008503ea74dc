#pragma once

#include "contacts/contact.h"
#include "contacts/contactsconfig.h"
#include "contacts/readlimits.h"
#include "contacts/reporter.h"

#include <vector>

namespace talvani {

// The user's contacts, read from the sources of the sources list
// (contactsconfig.h) in its order: vCard files and folders of them, and
// the desktop's address book. Read only; nothing is written. A source
// that cannot be read is named in an error and skipped, and the others
// are read; a contact is kept once (see ContactCollector).
struct ContactRead {
    std::vector<Contact> Contacts;
    // Every source was read in full, with no error: a read worth keeping
    // in the cache in place of an earlier one.
    bool Complete = false;
};

// The sources of the user's list, or the default where there is none.
// Of earlier, the contacts of an earlier read (the cache's), those of a
// file, folder or address book that is there but cannot be read now (a
// permission, an I/O error, no answer) are kept, with a warning, until it
// can be read again; those of one that is gone, or no longer listed, are
// not (ContactCollector::KeepEarlier).
ContactRead ReadContacts(const MessageSink& messages, const ReadLimits& limits = {},
                         const std::vector<Contact>& earlier = {});

ContactRead ReadContactSources(const std::vector<ContactSource>& sources, const MessageSink& messages,
                               const ReadLimits& limits = {}, const std::vector<Contact>& earlier = {});

}  // namespace talvani
