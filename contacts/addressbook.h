#pragma once

#include "contacts/contactcollector.h"
#include "contacts/readlimits.h"
#include "contacts/reporter.h"

namespace talvani {

// How the desktop's address book came to be read.
enum class AddressBookUse {
    Listed,       // named in the sources list: its absence is an error
    IfRunning,    // by default: read where its registry already runs, without a word where not
};

// Messages name the address book as a whole "eds", one of its books
// by its name: "eds (Personal)".
inline constexpr const char* AddressBookWhere = "eds";

// The contacts of every enabled address book of Evolution Data Server,
// those of online accounts too, over the D-Bus session bus. Listed, it is
// there when its services can be started on the bus (or are running); by
// default only when its registry of sources already runs, so that a
// desktop that does not use it is not made to start it. Each book
// is opened as it is, without waiting for it to reach its server; only
// read. The reading goes on in a thread of its own and is given up at
// limits.AddressBookTime: this returns by then whatever the services do,
// with an error and none of their contacts. Each contact's Origin is "eds/"
// and its book's UID; what cannot be read, though it is there, is told to
// contacts as unreadable, a book alone or "eds" as a whole.
void ReadAddressBook(AddressBookUse use, const ReadLimits& limits, ContactCollector& contacts, Reporter& reporter);

}  // namespace talvani
