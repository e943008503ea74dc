#include "contacts/cacheupdate.h"

#include "base/exitstatus.h"

#include <gtest/gtest.h>

#include <optional>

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

// The clock set back leaves a cache dated in the future: updated, not
// kept until the clock catches up with it.
TEST(CacheUpdate, OutOfDateWhenMissingOldOrDatedAhead) {
    using namespace std::chrono_literals;
    using Time = std::filesystem::file_time_type;
    const Time now = Time::clock::now();
    const struct {
        const char* name;
        std::optional<Time> written;
        bool outOfDate;
    } cases[] = {
        {"no cache", std::nullopt, true},
        {"written now", now, false},
        {"a minute old", now - 1min, false},
        {"just under the age", now - ContactCacheAge + 1s, false},
        {"the age", now - ContactCacheAge, true},
        {"a week old", now - 168h, true},
        {"a second ahead", now + 1s, true},
        {"a year ahead", now + 8760h, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CacheOutOfDate(c.written, now), c.outOfDate) << c.name;
}

}  // namespace

}  // namespace talvani
