#include "base/userfolders.h"

#include <gtest/gtest.h>

#include <map>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

using Variables = std::map<std::string, std::string>;

XdgFolders FoldersOf(const Variables& variables) {
    return XdgFoldersOf([&](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

// Each XDG variable by the one rule: used when absolute, else its default.
TEST(XdgFoldersOf, EachVariableByTheOneRule) {
    struct Variable {
        const char* Name;
        fs::path XdgFolders::*Folder;
        const char* Default;  // under the home; "" for none
    };
    const Variable variables[] = {
        {"XDG_DATA_HOME", &XdgFolders::Data, "/home/u/.local/share"},
        {"XDG_CONFIG_HOME", &XdgFolders::Config, "/home/u/.config"},
        {"XDG_CACHE_HOME", &XdgFolders::Cache, "/home/u/.cache"},
        {"XDG_STATE_HOME", &XdgFolders::State, "/home/u/.local/state"},
        {"XDG_RUNTIME_DIR", &XdgFolders::Runtime, ""},
    };
    struct Value {
        const char* Name;
        const char* Text;  // nullptr: unset
        bool Used;
    };
    const Value values[] = {
        {"unset", nullptr, false},
        {"empty", "", false},
        {"relative", "x/y", false},
        {"dot relative", ".local/share", false},
        {"absolute", "/x/y", true},
        {"odd characters", "/h/a b%d\"é", true},
    };
    for (const Variable& variable : variables) {
        for (const Value& value : values) {
            SCOPED_TRACE(std::string(variable.Name) + " " + value.Name);
            Variables environment = {{"HOME", "/home/u"}};
            if (value.Text != nullptr)
                environment[variable.Name] = value.Text;
            const XdgFolders folders = FoldersOf(environment);
            EXPECT_EQ(folders.Home, "/home/u");
            EXPECT_EQ(folders.*variable.Folder, value.Used ? fs::path(value.Text) : fs::path(variable.Default));
        }
    }
}

// Without a usable HOME, the home folder of the user's account.
TEST(XdgFoldersOf, HomeFromTheAccountWhenHomeIsNotAbsolute) {
    const fs::path account = ::getpwuid(::getuid())->pw_dir;
    for (const char* value : {static_cast<const char*>(nullptr), "", "home/u", "."}) {
        SCOPED_TRACE(value == nullptr ? "unset" : value);
        Variables environment;
        if (value != nullptr)
            environment["HOME"] = value;
        const XdgFolders folders = FoldersOf(environment);
        EXPECT_EQ(folders.Home, account);
        EXPECT_EQ(folders.Data, account / ".local/share");
        EXPECT_EQ(folders.Config, account / ".config");
    }
}

TEST(UserDataFolder, TalvaniUnderTheDataFolder) {
    EXPECT_EQ(UserDataFolder([](const char* name) { return std::string(name) == "HOME" ? "/home/u" : nullptr; }),
              "/home/u/.local/share/talvani");
    EXPECT_EQ(UserDataFolder([](const char* name) { return std::string(name) == "HOME" ? "/home/u" : "/d"; }),
              "/d/talvani");
}

}  // namespace

}  // namespace talvani
