#include "tools/login/lastnotice.h"
#include "scratchfolder.h"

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(Path("last-notice"));
        if (c.Record != nullptr)
            Write("last-notice", c.Record);
        EXPECT_EQ(LastNotice(dir_).Was(2027y / May / 2), c.Was);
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
