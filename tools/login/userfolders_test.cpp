#include "tools/login/userfolders.h"

#include <gtest/gtest.h>

#include <map>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

TEST(UserFoldersOf, TheBaseDirectoryRules) {
    using Variables = std::map<std::string, std::string>;
    struct Case {
        const char* Name;
        Variables Environment;
        UserFolders Expected;
    };
    const fs::path here = fs::current_path();
    const Variables home = {{"HOME", "/home/u"}};
    const auto with = [&](Variables more) {
        more.insert(home.begin(), home.end());
        return more;
    };
    const UserFolders defaults{"/home/u/.local/share/talvani", "/home/u/.local/state/talvani", "", "/tmp"};
    const auto but = [&](auto change) {
        UserFolders folders = defaults;
        change(folders);
        return folders;
    };
    const Case cases[] = {
        {"defaults under the home", home, defaults},
        {"absolute XDG folders", with({{"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}, {"XDG_RUNTIME_DIR", "/r"}}),
         but([](UserFolders& f) {
             f.Data = "/d/talvani";
             f.State = "/s/talvani";
             f.Runtime = "/r";
         })},
        {"relative XDG folders ignored",
         with({{"XDG_DATA_HOME", "d"}, {"XDG_STATE_HOME", ".local/state"}, {"XDG_RUNTIME_DIR", "r"}}), defaults},
        {"empty XDG folders ignored", with({{"XDG_DATA_HOME", ""}, {"XDG_STATE_HOME", ""}, {"XDG_RUNTIME_DIR", ""}}),
         defaults},
        {"TMPDIR", with({{"TMPDIR", "/var/tmp"}}), but([](UserFolders& f) { f.Temporary = "/var/tmp"; })},
        {"relative TMPDIR from the working folder", with({{"TMPDIR", "scratch"}}),
         but([&](UserFolders& f) { f.Temporary = here / "scratch"; })},
        {"empty TMPDIR", with({{"TMPDIR", ""}}), defaults},
        {"odd characters kept as they are", {{"HOME", "/h/a b%d\"é"}}, but([](UserFolders& f) {
             f.Data = "/h/a b%d\"é/.local/share/talvani";
             f.State = "/h/a b%d\"é/.local/state/talvani";
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const UserFolders folders = UserFoldersOf([&](const char* name) -> const char* {
            const auto found = c.Environment.find(name);
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(folders.Data, c.Expected.Data);
        EXPECT_EQ(folders.State, c.Expected.State);
        EXPECT_EQ(folders.Runtime, c.Expected.Runtime);
        EXPECT_EQ(folders.Temporary, c.Expected.Temporary);
    }
}

// Without HOME, or with an empty or relative one, the home folder of the
// user's account, as every program takes it.
TEST(UserFoldersOf, HomeFromTheAccount) {
    const fs::path home = ::getpwuid(::getuid())->pw_dir;
    for (const char* value : {static_cast<const char*>(nullptr), "", "u"}) {
        const UserFolders folders = UserFoldersOf([&](const char* name) {
            return std::string(name) == "HOME" ? value : nullptr;
        });
        EXPECT_EQ(folders.Data, home / ".local/share/talvani");
        EXPECT_EQ(folders.State, home / ".local/state/talvani");
    }
}

}  // namespace

}  // namespace talvani
