#include "contacts/cacheupdate.h"

#include "base/exitstatus.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// A start waits for the update only when the user has changed the sources
// since the cache was written: the list, or a file or folder it lists;
// what lies inside a folder is not looked at, nor what is not listed.
TEST(CacheUpdate, SourcesChangedSinceTheCache) {
    using namespace std::chrono_literals;
    using Time = std::filesystem::file_time_type;
    namespace fs = std::filesystem;
    const ScratchFolder folder;
    const Time written = Time::clock::now() - 1h;
    const struct {
        const char* name;
        const char* changed;  // made newer than the cache; none when empty
        bool sourcesChanged;
    } cases[] = {
        {"nothing", "", false},
        {"the list", "contacts.conf", true},
        {"a file listed", "phone.vcf", true},
        {"a folder listed", "book", true},
        {"a file in a folder listed", "book/a.vcf", false},
        {"a file not listed", "other.vcf", false},
        {"no list", "-contacts.conf", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path row = folder.Path(std::to_string(i));
        for (const char* name : {"phone.vcf", "book/a.vcf", "other.vcf"})
            folder.Write(std::to_string(i) + "/" + name, "BEGIN:VCARD\r\nEND:VCARD\r\n");
        folder.Write(std::to_string(i) + "/contacts.conf", "eds\n" + (row / "phone.vcf").string() + "\n" +
                                                              (row / "book").string() + "\n" +
                                                              (row / "missing.vcf").string() + "\n");
        for (const auto& entry : fs::recursive_directory_iterator(row))
            fs::last_write_time(entry.path(), written - 1h);
        fs::last_write_time(row, written - 1h);
        const std::string changed = c.changed;
        if (changed.starts_with('-'))
            fs::remove(row / changed.substr(1));
        else if (!changed.empty())
            fs::last_write_time(row / changed, written + 1s);
        EXPECT_EQ(SourcesChangedSince(written, (row / "contacts.conf").string()), c.sourcesChanged);
    }
}

}  // namespace

}  // namespace talvani
