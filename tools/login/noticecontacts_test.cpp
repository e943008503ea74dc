#include "tools/login/noticecontacts.h"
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
