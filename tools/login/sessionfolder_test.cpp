#include "tools/login/sessionfolder.h"
#include "scratchfolder.h"

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

using SessionFolderTest = ScratchFolderTest;

// What stands at runtime/talvani decides whether it is used.
TEST_F(SessionFolderTest, OnlyAPrivateFolderOfTheUsers) {
    struct Case {
        const char* Name;
        std::function<void(const fs::path& folder)> Make;
        bool Used;
    };
    const auto folder = [](mode_t mode) {
        return [mode](const fs::path& f) {
            fs::create_directory(f);
            ::chmod(f.c_str(), mode);
        };
    };
    const Case cases[] = {
        {"nothing: made for the user alone", [](const fs::path&) {}, true},
        {"the user's own 0700 folder", folder(0700), true},
        {"open to all, 0777", folder(0777), false},
        {"open to the group, 0750", folder(0750), false},
        {"not writable, 0500", folder(0500), false},
        {"a link to a 0700 folder",
         [](const fs::path& f) {
             ::mkdir((f.string() + ".real").c_str(), 0700);
             fs::create_directory_symlink(f.string() + ".real", f);
         },
         false},
        {"a file", [](const fs::path& f) { std::ofstream{f}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path runtime = Path(c.Name);
        fs::create_directory(runtime);
        c.Make(runtime / "talvani");
        const std::optional<SessionFolder> folder = SessionFolder::Open(runtime);
        ASSERT_EQ(folder.has_value(), c.Used);
        if (!c.Used)
            continue;
        EXPECT_EQ(folder->Path(), runtime / "talvani");
        EXPECT_EQ(fs::status(folder->Path()).permissions(), fs::perms::owner_all);
    }
}

TEST_F(SessionFolderTest, NoneWithoutARuntimeFolder) {
    EXPECT_FALSE(SessionFolder::Open(""));
    EXPECT_FALSE(SessionFolder::Open(Path("missing")));
}

// One notice at a time: the lock is the holder's until its descriptor goes.
TEST_F(SessionFolderTest, OneLockAtATime) {
    std::optional<SessionFolder> first = SessionFolder::Open(dir_);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Lock(), NoticeLock::Taken);
    EXPECT_EQ(SessionFolder::Open(dir_)->Lock(), NoticeLock::HeldElsewhere);
    first.reset();
    EXPECT_EQ(SessionFolder::Open(dir_)->Lock(), NoticeLock::Taken);
}

}  // namespace

}  // namespace talvani
