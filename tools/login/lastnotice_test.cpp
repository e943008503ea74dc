#include "tools/login/lastnotice.h"
#include "scratchfolder.h"

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

using LastNoticeTest = ScratchFolderTest;

TEST_F(LastNoticeTest, WasTheDayKept) {
    struct Case {
        const char* Name;
        const char* Record;  // nullptr: none
        bool Was;
    };
    const Case cases[] = {
        {"none kept", nullptr, false},
        {"that day", "2027-05-02\n", true},
        {"that day, no line end", "2027-05-02", true},
        {"the day before", "2027-05-01\n", false},
        {"a year before", "2026-05-02\n", false},
        {"empty", "", false},
        {"another form", "2027-5-2\n", false},
        {"that day, then more", "2027-05-02\n2027-05-01\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(Path("last-notice"));
        if (c.Record != nullptr)
            Write("last-notice", c.Record);
        EXPECT_EQ(LastNotice(dir_).Was(2027y / May / 2), c.Was);
    }
}

// A record that is no regular file is no record, read at once: a FIFO
// would otherwise keep the daily start waiting with the session's lock.
TEST_F(LastNoticeTest, NoRegularFileIsNoRecord) {
    struct Case {
        const char* Name;
        void (*Make)(const std::string& path);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a link to a FIFO", [](const std::string& path) {
             ASSERT_EQ(::mkfifo((path + ".fifo").c_str(), 0600), 0);
             fs::create_symlink(path + ".fifo", path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Path("state"));
        fs::create_directory(Path("state"));
        const std::string record = Path("state/last-notice").string();
        c.Make(record);
        std::future<bool> was =
            std::async(std::launch::async, [&] { return LastNotice(Path("state")).Was(2027y / May / 2); });
        if (was.wait_for(seconds(5)) != std::future_status::ready) {
            // Lets the read go, so that the failure is told rather than hung.
            ::close(::open(record.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the record was waited on";
        }
        EXPECT_FALSE(was.get());
    }
}

TEST_F(LastNoticeTest, KeptOnlyInAStateFolderThatIsThere) {
    const fs::path state = Path("state/talvani");
    const LastNotice last(state);
    last.Keep(2027y / January / 5, false);
    EXPECT_FALSE(fs::exists(Path("state")));

    last.Keep(2027y / January / 5, true);
    EXPECT_EQ(Read("state/talvani/last-notice"), "2027-01-05\n");
    EXPECT_TRUE(last.Was(2027y / January / 5));

    last.Keep(2027y / December / 31, false);
    EXPECT_EQ(Read("state/talvani/last-notice"), "2027-12-31\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(state), {}), 1) << "a file left beside the record";
}

}  // namespace

}  // namespace talvani
