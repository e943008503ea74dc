#include "tools/login/noticefiles.h"
#include "scratchfolder.h"

#include <fstream>

namespace talvani {

namespace fs = std::filesystem;

namespace {

using NoticeFilesTest = ScratchFolderTest;

// The user's files where they are, the installed ones in their place.
TEST_F(NoticeFilesTest, TheUsersFilesBeforeTheInstalledOnes) {
    struct Case {
        const char* Name;
        void (*Make)(const fs::path& data);
        bool UserNames;
        bool UserTable;
    };
    const Case cases[] = {
        {"none of the user's", [](const fs::path&) {}, false, false},
        {"both",
         [](const fs::path& d) {
             std::ofstream{d / "menoli.dat"};
             std::ofstream{d / "movable.dat"};
         },
         true, true},
        {"a broken link for name days, for talvani to report",
         [](const fs::path& d) { fs::create_symlink("nowhere", d / "menoli.dat"); }, true, false},
        {"a folder for name days", [](const fs::path& d) { fs::create_directory(d / "menoli.dat"); }, true, false},
        {"a link to a table", [](const fs::path& d) {
             std::ofstream{d / "mine.dat"};
             fs::create_symlink("mine.dat", d / "movable.dat");
         },
         false, true},
        {"a broken link for a table", [](const fs::path& d) { fs::create_symlink("nowhere", d / "movable.dat"); }, false,
         false},
        {"a folder for a table", [](const fs::path& d) { fs::create_directory(d / "movable.dat"); }, false, false},
    };
    const fs::path share = "/usr/share/talvani";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path data = Path(c.Name);
        fs::create_directory(data);
        c.Make(data);
        const NoticeFiles files = NoticeFilesOf(data, share);
        EXPECT_EQ(files.Names, (c.UserNames ? data : share) / "menoli.dat");
        EXPECT_EQ(files.UserTable, c.UserTable ? data / "movable.dat" : fs::path());
        EXPECT_EQ(files.InstalledTable, share / "movable.dat");
        EXPECT_EQ(files.Commonest, share / "commonest.dat");
    }
}

}  // namespace

}  // namespace talvani
