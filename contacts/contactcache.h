#pragma once

#include "contacts/contact.h"
#include "contacts/reporter.h"
#include "base/filedescriptor.h"

#include <functional>
#include <string>
#include <vector>

namespace talvani {

// The contacts of the last complete read, kept so that the login start
// can list them at once and read the sources again in the background.
//
// The file is UTF-8 text, one contact a line: the given name (which may be
// empty), a tab, the display name, then for each calendar name the given
// name can mean a tab and that name, and a line feed. No name holds a tab
// or a line break. A line "[ORIGIN]" says where the contacts after it, up
// to the next such line, were read from (Contact::Origin); in ORIGIN a
// control character or "%", and every byte past ASCII where it is not
// valid UTF-8, is written as "%" and two hex digits, so that it holds no
// tab and is one line. Contacts before the first, as in the cache of an
// earlier version, have none. Lines that are not of these shapes are
// skipped; a line of two fields, as earlier versions wrote, is a contact
// with no calendar name.

// $XDG_CACHE_HOME/talvani/contacts (~/.cache/talvani/contacts).
std::string ContactCachePath();

// Replaces the cache with these contacts: the missing folders are made
// readable by the owner alone (0700), and the file is written atomically
// (base/atomicwrite.h: 0600, under a temporary name beside it that a kill
// by SIGTERM, SIGINT or SIGHUP removes), so that a reader finds the old
// cache or the new one, whole. A name that is not valid UTF-8 is left
// out. False, with an error message, when the file cannot be written;
// the old cache then stays.
bool WriteContactCache(const std::vector<Contact>& contacts, const MessageSink& messages,
                       const std::string& path = ContactCachePath());

// Keeps the updates of one cache apart: while one holds it, no other runs.
// An flock on a file beside the cache (its path and ".lock"), never on the
// cache itself, which each write replaces by a new file; the system lets
// go of it when the holder ends, however it ends.
class ContactCacheLock {
public:
    enum class Outcome {
        Held,    // this update may go on
        Busy,    // another update holds it
        Failed,  // the lock file cannot be made or locked: said as an error
    };

    // Tries once, without waiting, after making the missing folders as
    // the write does. Once held, removes what writes cut short by SIGKILL
    // or a crash left beside the cache ("contacts.XXXXXX"): no other
    // update can be writing now.
    explicit ContactCacheLock(const MessageSink& messages, const std::string& cachePath = ContactCachePath());
    Outcome Result() const { return outcome_; }

private:
    FileDescriptor fd_;
    Outcome outcome_ = Outcome::Failed;
};

// Which contacts a reader wants; the others are not kept, so that a
// reader that needs a few of thousands (the login start) spends no memory
// on the rest.
using ContactWanted = std::function<bool(const Contact&)>;

// The contacts in the cache, those wanted where given; none, and no
// message, when there is no cache.
std::vector<Contact> ReadContactCache(const MessageSink& messages, const std::string& path = ContactCachePath(),
                                      const ContactWanted& wanted = {});

}  // namespace talvani
