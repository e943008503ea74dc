// The sources list: its lines, where it is, and a list that is missing or
// cannot be read.
#include "contacts/contactsconfig.h"
#include "contacts/readlimits.h"

#include "scopedenv.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>

namespace talvani {

namespace {

using Kind = ContactSource::Kind;

const ContactSource Eds{Kind::AddressBook, {}};

ContactSource Path(const std::string& path) {
    return {Kind::VCards, path};
}

struct ConfigCase {
    const char* Name;
    std::string Text;
    std::vector<ContactSource> Sources;
};

void PrintTo(const ConfigCase& c, std::ostream* out) {
    *out << c.Name;
}

const ConfigCase ConfigCases[] = {
    {"Empty", "", {}},
    {"CommentsAndBlankLines", "# my contacts\n\n   \n\t# none yet\n", {}},
    {"AddressBook", "eds\n", {Eds}},
    {"AddressBookWithComment", "  eds   # the desktop's\n", {Eds}},
    {"AddressBookWordIsLowerCase", "EDS\n", {Path("/home/m/EDS")}},
    {"CommentedOut", "# eds\n#/home/m/a.vcf\n", {}},
    {"AbsolutePath", "/media/phone/contacts.vcf\n", {Path("/media/phone/contacts.vcf")}},
    {"Tilde", "~/Contacts/all.vcf\n", {Path("/home/m/Contacts/all.vcf")}},
    {"TildeAlone", "~\n", {Path("/home/m")}},
    {"TildeOfAnotherUser", "~anna/x.vcf\n", {Path("/home/m/~anna/x.vcf")}},
    {"Home", "$HOME/.contacts\n", {Path("/home/m/.contacts")}},
    {"HomeInBraces", "${HOME}/.contacts\n", {Path("/home/m/.contacts")}},
    {"HomeAlone", "$HOME\n", {Path("/home/m")}},
    {"OtherVariableNotExpanded", "$HOMEDIR/a.vcf\n", {Path("/home/m/$HOMEDIR/a.vcf")}},
    {"HomeInsideNotExpanded", "/data/$HOME/a.vcf\n", {Path("/data/$HOME/a.vcf")}},
    {"RelativeFromHome", "Contacts/all.vcf\n", {Path("/home/m/Contacts/all.vcf")}},
    {"HashInsideAPath", "/data/phone#2.vcf\n", {Path("/data/phone#2.vcf")}},
    {"CommentAfterAPath", "/data/phone.vcf # old phone\n", {Path("/data/phone.vcf")}},
    {"CommentAfterATab", "/data/phone.vcf\t#old\n", {Path("/data/phone.vcf")}},
    {"BlanksInsideAPath", "  /data/my contacts.vcf  \n", {Path("/data/my contacts.vcf")}},
    {"CrLf", "eds\r\n/a.vcf\r\n", {Eds, Path("/a.vcf")}},
    {"NoLastLineEnd", "eds\n/a.vcf", {Eds, Path("/a.vcf")}},
    {"OrderKept", "/b.vcf\neds\n/a.vcf\n", {Path("/b.vcf"), Eds, Path("/a.vcf")}},
    {"EachOnce", "eds\n/a.vcf\neds\n~/a.vcf\n/a.vcf\n/home/m/a.vcf\n", {Eds, Path("/a.vcf"), Path("/home/m/a.vcf")}},
};

class ConfigTest : public testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigTest, Sources) {
    EXPECT_EQ(ParseContactsConfig(GetParam().Text, "/home/m"), GetParam().Sources);
}

INSTANTIATE_TEST_SUITE_P(ContactsConfig, ConfigTest, testing::ValuesIn(ConfigCases),
                         [](const testing::TestParamInfo<ConfigCase>& info) { return info.param.Name; });

// Where the list is looked for.
struct PlaceCase {
    const char* Name;
    std::optional<std::string> ConfigHome;
    std::optional<std::string> Home;
    std::string Path;  // "" where it is the account's home folder's
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.Name;
}

const PlaceCase PlaceCases[] = {
    {"ConfigHome", "/x/config", "/home/m", "/x/config/talvani/contacts.conf"},
    {"ConfigHomeUnset", std::nullopt, "/home/m", "/home/m/.config/talvani/contacts.conf"},
    {"ConfigHomeEmpty", "", "/home/m", "/home/m/.config/talvani/contacts.conf"},
    {"ConfigHomeRelative", "config", "/home/m", "/home/m/.config/talvani/contacts.conf"},
    {"HomeUnset", std::nullopt, std::nullopt, ""},
    {"HomeRelative", std::nullopt, "home/m", ""},
};

class PlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, Path) {
    const PlaceCase& c = GetParam();
    const ScopedEnv configHome("XDG_CONFIG_HOME", c.ConfigHome);
    const ScopedEnv home("HOME", c.Home);
    if (c.Path.empty()) {
        const std::string path = ContactsConfigPath();
        EXPECT_EQ(path.front(), '/');
        EXPECT_TRUE(path.ends_with("/.config/talvani/contacts.conf")) << path;
        EXPECT_EQ(path.find("home/m"), std::string::npos) << path;
    } else {
        EXPECT_EQ(ContactsConfigPath(), c.Path);
    }
}

INSTANTIATE_TEST_SUITE_P(ContactsConfig, PlaceTest, testing::ValuesIn(PlaceCases),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.Name; });

class ConfigFileTest : public testing::Test {
protected:
    std::optional<std::vector<ContactSource>> Read(const std::string& path) {
        return ReadContactsConfig([&](const std::string& m) { messages.push_back(m); }, path);
    }
    ScratchFolder folder;
    std::vector<std::string> messages;
};

TEST_F(ConfigFileTest, WithoutTheFileTheAddressBookWhereRunning) {
    const auto sources = Read(folder.Path("contacts.conf"));
    ASSERT_TRUE(sources);
    EXPECT_EQ(*sources, (std::vector<ContactSource>{{Kind::AddressBookIfRunning, {}}}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConfigFileTest, TheFileRead) {
    const ScopedEnv home("HOME", "/home/m");
    const auto sources = Read(folder.Write("contacts.conf", "eds\n~/a.vcf\n"));
    ASSERT_TRUE(sources);
    EXPECT_EQ(*sources, (std::vector<ContactSource>{Eds, Path("/home/m/a.vcf")}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ConfigFileTest, AnEmptyFileListsNothing) {
    const auto sources = Read(folder.Write("contacts.conf", ""));
    ASSERT_TRUE(sources);
    EXPECT_TRUE(sources->empty());
}

TEST_F(ConfigFileTest, AFolderIsAnError) {
    EXPECT_FALSE(Read(folder.Path().string()));
    EXPECT_EQ(messages, std::vector<std::string>{folder.Path().string() + ": error: cannot be read: Is a directory"});
}

TEST_F(ConfigFileTest, AFifoIsRefusedAtOnce) {
    const std::string fifo = folder.Path("contacts.conf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Read(fifo));
    EXPECT_EQ(messages, std::vector<std::string>{fifo + ": error: cannot be read: not a regular file"});
}

TEST_F(ConfigFileTest, ALargeFileIsNotAList) {
    const std::string path = folder.Write("contacts.conf", std::string(MaxConfigBytes + 1, '#'));
    EXPECT_FALSE(Read(path));
    EXPECT_EQ(messages, std::vector<std::string>{path + ": error: cannot be read: larger than 64 KiB"});
}

}  // namespace

}  // namespace talvani
