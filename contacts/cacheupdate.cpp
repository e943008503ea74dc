#include "contacts/cacheupdate.h"

#include "base/exitstatus.h"

namespace talvani {

CacheUpdate CacheUpdateOf(const ContactRead& read) {
    if (read.Contacts.empty() && !read.Complete)
        return {false, ExitInPart};
    return {true, read.Complete ? ExitDone : ExitInPart};
}

}  // namespace talvani
