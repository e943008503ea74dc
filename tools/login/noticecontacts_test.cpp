#include "tools/login/noticecontacts.h"
#include "scopedenv.h"
#include "scratchfolder.h"

#include <chrono>
#include <thread>

namespace talvani {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

using NoticeContactsTest = ScratchFolderTest;

// The update runs beside the notice's own start, so it must take the
// processor and the disk only when the notice leaves them: its scheduling
// policy (5, SCHED_IDLE), niceness and disk class as the kernel has them.
TEST_F(NoticeContactsTest, TheUpdateRunsAtIdlePriority) {
    const ScopedEnv cache("XDG_CACHE_HOME", Path("cache").string());
    const fs::path program = Write("talvani-contacts",
                                   "#!/bin/sh\n"
                                   "echo \"$(awk '{print $41, $19}' /proc/$$/stat) $(ionice -p $$)\" >"
                                   + Path("seen.part").string() + "\n"
                                   "mv " + Path("seen.part").string() + " " + Path("seen").string() + "\n");
    fs::permissions(program, fs::perms::owner_all);
    EXPECT_EQ(NoticeContactCache(program), Path("cache/talvani/contacts"));
    for (int i = 0; i < 100 && !fs::exists(Path("seen")); ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Read("seen"), "5 10 idle\n");
}

}  // namespace

}  // namespace talvani
