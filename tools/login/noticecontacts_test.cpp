#include "tools/login/noticecontacts.h"
#include "contacts/contactsupdate.h"
#include "scopedenv.h"
#include "scratchfolder.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace talvani {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

class NoticeContactsTest : public ScratchFolderTest {
protected:
    // A stand-in for talvani-contacts that appends script's output to "seen".
    fs::path StandIn(const std::string& script) const {
        const fs::path program = Write("talvani-contacts", "#!/bin/sh\n{ " + script + "; } >>" +
                                                               Path("seen").string() + "\n");
        fs::permissions(program, fs::perms::owner_all);
        return program;
    }
    // What the stand-in wrote, once it has written lines, or after a while.
    std::string Seen(size_t lines) const {
        for (int i = 0; i < 100 && std::ranges::count(Read("seen"), '\n') < std::ptrdiff_t(lines); ++i)
            std::this_thread::sleep_for(50ms);
        return Read("seen");
    }
};

// The update is for the next start: with a cache, none runs while the
// notice starts, and one runs once it has ended; the first start, with
// none, has it at once, and not again.
TEST_F(NoticeContactsTest, TheUpdateOnceTheNoticeHasEnded) {
    const ScopedEnv cache("XDG_CACHE_HOME", Path("cache").string());
    struct Case {
        const char* Name;
        bool Cached;
        const char* AtStart;
    };
    const Case cases[] = {
        {"a cache", true, ""},
        {"no cache yet", false, "ran\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Path("cache"));
        fs::remove(Path("seen"));
        if (c.Cached)
            Write("cache/talvani/contacts", "");
        NoticeContacts contacts(StandIn("echo ran"));
        EXPECT_EQ(contacts.Cache(), Path("cache/talvani/contacts"));
        if (c.Cached)
            std::this_thread::sleep_for(300ms);
        EXPECT_EQ(c.Cached ? Read("seen") : Seen(1), c.AtStart);
        contacts.UpdateForNextStart();
        contacts.UpdateForNextStart();
        EXPECT_EQ(Seen(1), "ran\n");
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(Read("seen"), "ran\n") << "more than one update";
    }
}

// The first start after the contacts were set up or changed waits for the
// update, as the very first start does, so that its notice shows them:
// FirstCacheWait at most, past which the notice shows the cache as it is.
// A start whose cache is newer than the sources waits for nothing.
TEST_F(NoticeContactsTest, TheFirstStartAfterTheSourcesChangedWaits) {
    const ScopedEnv cache("XDG_CACHE_HOME", Path("cache").string());
    const ScopedEnv config("XDG_CONFIG_HOME", Path("config").string());
    struct Case {
        const char* Name;
        const char* Changed;  // dated after the cache
        bool Waits;
    };
    const Case cases[] = {
        {"the sources as they were", "", false},
        {"the sources list written", "config/talvani/contacts.conf", true},
        {"a file it lists changed", "cards.vcf", true},
    };
    const auto before = fs::file_time_type::clock::now() - 1h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(Path("seen"));
        Write("config/talvani/contacts.conf", Path("cards.vcf").string() + "\n");
        Write("cards.vcf", "");
        Write("cache/talvani/contacts", "");
        for (const char* name : {"config/talvani/contacts.conf", "cards.vcf"})
            fs::last_write_time(Path(name), before);
        if (*c.Changed != '\0')
            fs::last_write_time(Path(c.Changed), fs::file_time_type::clock::now());
        // An update that starts at once and lasts longer than any wait,
        // with no standard error to hold the test's runner after it.
        const fs::path program = StandIn("exec 2>/dev/null; echo ran; sleep 10");
        const auto start = steady_clock::now();
        NoticeContacts contacts(program);
        const auto waited = steady_clock::now() - start;
        if (c.Waits) {
            EXPECT_EQ(Seen(1), "ran\n");
            EXPECT_GE(waited, FirstCacheWait);
            EXPECT_LT(waited, 5s) << "the wait past its bound";
        } else {
            std::this_thread::sleep_for(300ms);
            EXPECT_EQ(Read("seen"), "") << "an update beside the notice";
        }
    }
}

// The update runs beside the notice's own start, so it must take the
// processor and the disk only when the notice leaves them: its scheduling
// policy (5, SCHED_IDLE), niceness and disk class as the kernel has them.
TEST_F(NoticeContactsTest, TheUpdateRunsAtIdlePriority) {
    const ScopedEnv cache("XDG_CACHE_HOME", Path("cache").string());
    Write("cache/talvani/contacts", "");
    NoticeContacts(StandIn("echo \"$(awk '{print $41, $19}' /proc/$$/stat) $(ionice -p $$)\"")).UpdateForNextStart();
    EXPECT_EQ(Seen(1), "5 10 idle\n");
}

}  // namespace

}  // namespace talvani
