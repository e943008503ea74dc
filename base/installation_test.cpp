#include "base/installation.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

TEST(InstallationOf, BesideTheProgramUnderAnyPrefix) {
    struct Case {
        const char* Program;
        const char* Talvani;
        const char* Contacts;
        const char* Share;
    };
    const Case cases[] = {
        {"/usr/bin/talvani-login", "/usr/bin/talvani", "/usr/bin/talvani-contacts", "/usr/share/talvani"},
        {"/home/u/.local/bin/talvani-login", "/home/u/.local/bin/talvani", "/home/u/.local/bin/talvani-contacts",
         "/home/u/.local/share/talvani"},
        {"/opt/a b/bin/talvani-login", "/opt/a b/bin/talvani", "/opt/a b/bin/talvani-contacts", "/opt/a b/share/talvani"},
        {"/opt/%d \"q\" é\\/bin/talvani-login", "/opt/%d \"q\" é\\/bin/talvani",
         "/opt/%d \"q\" é\\/bin/talvani-contacts", "/opt/%d \"q\" é\\/share/talvani"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Program);
        const Installation installation = InstallationOf(c.Program);
        EXPECT_EQ(installation.Talvani, c.Talvani);
        EXPECT_EQ(installation.Contacts, c.Contacts);
        EXPECT_EQ(installation.Share, c.Share);
    }
}

// The build keeps its catalogues beside its programs; an installation
// keeps them in share/locale, also where bin holds a program named locale.
TEST(LocaleFolderOf, TheBuildsBesideItsProgramsElseTheInstalledOnes) {
    const ScratchFolder folder;
    folder.Write("build/locale/el/LC_MESSAGES/talvani.mo", "");
    folder.Write("usr/bin/locale", "");
    EXPECT_EQ(LocaleFolderOf(folder.Path() / "build/talvani-when"), folder.Path() / "build/locale");
    EXPECT_EQ(LocaleFolderOf(folder.Path() / "usr/bin/talvani-when"), folder.Path() / "usr/share/locale");
    EXPECT_EQ(LocaleFolderOf("/opt/a b/bin/talvani-when"), "/opt/a b/share/locale");
}

TEST(RunningProgram, ItsOwnPathWhateverItWasCalled) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(RunningProgram("talvani-login"), self);
    EXPECT_EQ(RunningProgram("/elsewhere/talvani-login"), self);
}

}  // namespace

}  // namespace talvani
