#include "contacts/cacheupdate.h"

#include "base/exitstatus.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct CacheCase {
    const char* name;
    size_t contacts;
    bool complete;
    bool replace;
    int status;
};

TEST(CacheUpdate, KeepsTheOldCacheOnlyWhenTheReadSaysNothing) {
    const CacheCase cases[] = {
        {"a complete read", 2, true, true, ExitDone},
        {"a complete read of no contacts", 0, true, true, ExitDone},
        {"a partial read", 2, false, true, ExitInPart},
        {"nothing found after an error", 0, false, false, ExitInPart},
    };
    for (const CacheCase& c : cases) {
        ContactRead read;
        read.Contacts.resize(c.contacts);
        read.Complete = c.complete;
        const CacheUpdate update = CacheUpdateOf(read);
        EXPECT_EQ(update.Replace, c.replace) << c.name;
        EXPECT_EQ(update.Status, c.status) << c.name;
    }
}

}  // namespace

}  // namespace talvani
