// Reading sources that are wrong or too much: each costs a message and
// is over at once, never a wait; the other sources are read all the same.
// Nothing is written to them.
#include "contacts/contactsources.h"
#include "vcardfixtures.h"

#include "contactprinter.h"
#include "permissionsheld.h"
#include "scopedenv.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {


std::string OneCard(const std::string& fn) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + fn + "\r\nEND:VCARD\r\n";
}

class SourcesTest : public testing::Test {
protected:
    ContactRead Read(const std::vector<std::string>& paths, const ReadLimits& limits = {}) {
        std::vector<ContactSource> sources;
        for (const std::string& path : paths)
            sources.push_back({ContactSource::Kind::VCards, path});
        return ReadContactSources(sources, [this](const std::string& m) { messages.push_back(m); }, limits);
    }
    std::vector<std::string> Names(const ContactRead& read) {
        std::vector<std::string> names;
        for (const Contact& contact : read.Contacts)
            names.push_back(contact.DisplayName);
        return names;
    }
    ScratchFolder folder;
    std::vector<std::string> messages;
};

TEST_F(SourcesTest, AMissingSourceIsNamedAndTheOthersRead) {
    const std::string missing = folder.Path("gone.vcf");
    const ContactRead read = Read({missing, VCardFixtures + "/folded-30.vcf"});
    EXPECT_EQ(Names(read), std::vector<std::string>{"Αικατερίνη Αντωνοπούλου"});
    EXPECT_EQ(messages, std::vector<std::string>{missing + ": error: cannot be read: No such file or directory"});
    EXPECT_FALSE(read.Complete);
}

TEST_F(SourcesTest, AFifoIsNotWaitedOn) {
    const std::string fifo = folder.Path("phone.vcf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    folder.Write("in/a.vcf", OneCard("Άννα Α"));
    ASSERT_EQ(::mkfifo(folder.Path("in/b.vcf").c_str(), 0600), 0);
    const ContactRead read = Read({fifo, folder.Path("in")});
    EXPECT_EQ(Names(read), std::vector<std::string>{"Άννα Α"});
    EXPECT_EQ(messages, (std::vector<std::string>{fifo + ": error: cannot be read: not a regular file",
                                                  folder.Path("in/b.vcf") + ": error: cannot be read: not a regular file"}));
}

TEST_F(SourcesTest, DevicesAreNotRead) {
    Read({"/dev/null", "/dev/zero"});
    EXPECT_EQ(messages, (std::vector<std::string>{"/dev/null: error: cannot be read: not a regular file",
                                                  "/dev/zero: error: cannot be read: not a regular file"}));
}

TEST_F(SourcesTest, LinksToFoldersAreNotFollowed) {
    folder.Write("book/a.vcf", OneCard("Άννα Α"));
    fs::create_directory_symlink(".", folder.Path("book/again"));
    fs::create_directory_symlink("..", folder.Path("book/up"));
    folder.Write("other/b.vcf", OneCard("Βασίλης Β"));
    fs::create_symlink("../other/b.vcf", folder.Path("book/b.vcf"));
    const ContactRead read = Read({folder.Path("book")});
    EXPECT_EQ(Names(read), (std::vector<std::string>{"Άννα Α", "Βασίλης Β"})) << "a link to a file is followed";
    EXPECT_EQ(messages, (std::vector<std::string>{folder.Path("book/again") + ": warning: a link to a folder; not followed",
                                                  folder.Path("book/up") + ": warning: a link to a folder; not followed"}));
    EXPECT_TRUE(read.Complete);
}

TEST_F(SourcesTest, AListedLinkToAFolderIsFollowed) {
    folder.Write("book/a.vcf", OneCard("Άννα Α"));
    fs::create_directory_symlink(folder.Path("book"), folder.Path("link"));
    EXPECT_EQ(Names(Read({folder.Path("link")})), std::vector<std::string>{"Άννα Α"});
}

TEST_F(SourcesTest, DepthIsBounded) {
    ReadLimits limits;
    limits.MaxDepth = 2;
    folder.Write("top/1/a.vcf", OneCard("Άννα Α"));
    folder.Write("top/1/2/b.vcf", OneCard("Βασίλης Β"));
    folder.Write("top/1/2/3/c.vcf", OneCard("Γιάννης Γ"));
    const ContactRead read = Read({folder.Path("top")}, limits);
    EXPECT_EQ(Names(read), (std::vector<std::string>{"Βασίλης Β", "Άννα Α"})) << "in the order of names";
    EXPECT_EQ(messages, std::vector<std::string>{folder.Path("top/1/2/3") + ": error: more than 2 folders down; not read"});
    EXPECT_FALSE(read.Complete);
}

TEST_F(SourcesTest, ManyFilesAreBounded) {
    ReadLimits limits;
    limits.MaxEntries = 20;
    for (int i = 0; i < 30; ++i)
        folder.Write("many/" + std::to_string(100 + i) + ".vcf", OneCard("Όνομα " + std::to_string(i)));
    const ContactRead read = Read({folder.Path("many")}, limits);
    EXPECT_EQ(read.Contacts.size(), 20u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].ends_with(": error: more than 20 files and folders looked at; the rest are not read"))
        << messages[0];
    EXPECT_FALSE(read.Complete);
}

TEST_F(SourcesTest, AHugeFileIsNotRead) {
    // Sparse: as large as the default allows, plus one, in no space at all.
    const std::string huge = folder.Write("huge.vcf", OneCard("Άννα Α"));
    fs::resize_file(huge, ReadLimits{}.MaxFileBytes + 1);
    const ContactRead read = Read({huge, VCardFixtures + "/folded-30.vcf"});
    EXPECT_EQ(Names(read), std::vector<std::string>{"Αικατερίνη Αντωνοπούλου"});
    EXPECT_EQ(messages, std::vector<std::string>{huge + ": error: cannot be read: larger than 64 MiB"});
}

TEST_F(SourcesTest, TheBytesInAllAreBounded) {
    ReadLimits limits;
    limits.MaxTotalBytes = 100;
    const std::string first = folder.Write("a.vcf", OneCard("Άννα Α"));
    const std::string second = folder.Write("b.vcf", OneCard("Βασίλης Β"));
    const ContactRead read = Read({first, second}, limits);
    EXPECT_EQ(Names(read), std::vector<std::string>{"Άννα Α"});
    EXPECT_EQ(messages, std::vector<std::string>{
                            second + ": error: not read, nor the files after it that would pass the limit of 100 bytes read in all"});
}

TEST_F(SourcesTest, ContactsAreBounded) {
    ReadLimits limits;
    limits.MaxContacts = 2;
    const ContactRead read = Read({VCardFixtures + "/android-21.vcf"}, limits);
    EXPECT_EQ(read.Contacts.size(), 2u);
    EXPECT_EQ(messages, std::vector<std::string>{VCardFixtures + "/android-21.vcf: error: more than 2 contacts; the rest are not read"});
    EXPECT_FALSE(read.Complete);
}

TEST_F(SourcesTest, ContactsBoundedAcrossFiles) {
    ReadLimits limits;
    limits.MaxContacts = 3;
    const ContactRead read = Read({VCardFixtures + "/android-21.vcf", VCardFixtures + "/folded-30.vcf"}, limits);
    EXPECT_EQ(read.Contacts.size(), 3u);
    EXPECT_EQ(messages, std::vector<std::string>{VCardFixtures + "/folded-30.vcf: error: more than 3 contacts; the rest are not read"});
    EXPECT_FALSE(read.Complete);
}

TEST_F(SourcesTest, AFileTooLargeIsNamedSoEvenPastTheTotal) {
    ReadLimits limits;
    limits.MaxFileBytes = 100;
    limits.MaxTotalBytes = 150;
    const std::string large = folder.Write("large.vcf", OneCard(std::string(200, 'x')));
    const std::string small = folder.Write("small.vcf", OneCard("Άννα Α"));
    const ContactRead read = Read({large, small}, limits);
    EXPECT_EQ(Names(read), std::vector<std::string>{"Άννα Α"});
    EXPECT_EQ(messages, std::vector<std::string>{large + ": error: cannot be read: larger than 100 bytes"});
}

// A file of many broken vCards, or a folder of many broken files, gives a
// few warnings of each kind and their count, at the source listed.
TEST_F(SourcesTest, ManyWarningsAreCounted) {
    std::string flood;
    for (int i = 0; i < 1000; ++i)
        flood += OneCard("Όνομα\xFF" + std::to_string(i)) + "BEGIN:VCARD\r\nEND:VCARD\r\n";
    const std::string file = folder.Write("flood.vcf", flood);
    for (int i = 0; i < 7; ++i)
        folder.Write("vdir/" + std::to_string(i) + ".vcf", "not a vCard");
    const ContactRead read = Read({file, folder.Path("vdir")});
    EXPECT_EQ(read.Contacts.size(), 1000u);
    const std::string bad = ": warning: not valid UTF-8; the bad bytes are replaced";
    EXPECT_EQ(messages, (std::vector<std::string>{
                            file + ":1" + bad, file + ":7" + bad, file + ":13" + bad, file + ":19" + bad, file + ":25" + bad,
                            file + ": warning: 1000 vCards without a name skipped",
                            file + ": warning: and 995 more warnings like 'not valid UTF-8; the bad bytes are replaced'",
                            folder.Path("vdir/0.vcf") + ": warning: holds no vCard",
                            folder.Path("vdir/1.vcf") + ": warning: holds no vCard",
                            folder.Path("vdir/2.vcf") + ": warning: holds no vCard",
                            folder.Path("vdir/3.vcf") + ": warning: holds no vCard",
                            folder.Path("vdir/4.vcf") + ": warning: holds no vCard",
                            folder.Path("vdir") + ": warning: and 2 more warnings like 'holds no vCard'"}));
    EXPECT_TRUE(read.Complete);
}

TEST_F(SourcesTest, EachPersonOnce) {
    const ContactRead read = Read({VCardFixtures + "/folded-30.vcf", VCardFixtures + "/vdir", VCardFixtures + "/folded-30.vcf"});
    EXPECT_EQ(Names(read), (std::vector<std::string>{"Αικατερίνη Αντωνοπούλου", "Ζωή Ζαχαρίου", "Κώστας Αθανασίου",
                                                     "Ραφαήλ Ραφαηλίδης"}));
}

// Every file and folder under root, with its size and times.
std::map<std::string, std::tuple<uintmax_t, fs::file_time_type, ino_t>> Listing(const std::string& root) {
    std::map<std::string, std::tuple<uintmax_t, fs::file_time_type, ino_t>> listing;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        listing[entry.path()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time(), status.st_ino};
    }
    return listing;
}

TEST_F(SourcesTest, NothingIsWritten) {
    for (const char* name : {"android-21.vcf", "export.vcf", "invalid-utf8.vcf", "binary.vcf", "agent-21.vcf"})
        fs::copy_file(VCardFixtures + "/" + name, folder.Path(name));
    fs::copy(VCardFixtures + "/vdir", folder.Path("vdir"), fs::copy_options::recursive);
    const auto before = Listing(folder.Path().string());
    Read({folder.Path().string()});
    EXPECT_EQ(Listing(folder.Path().string()), before);
}

// The update's read with the contacts of the one before, as the cache
// holds them: a source that is there but cannot be read keeps its
// contacts of the last read until it can be read again; one that is gone,
// or no longer listed, loses them. Each row in a folder of its own:
// phone.vcf, and book/ with a.vcf and b.vcf, read once, then changed.
struct KeptCase {
    const char* name;
    std::function<void(const fs::path& row)> change;
    std::vector<std::string> listed;
    std::vector<std::string> found;     // "NAME < ORIGIN"
    std::vector<std::string> messages;  // the paths in them under the row's folder
};

void Unreadable(const fs::path& path) {
    fs::permissions(path, fs::perms::none);
}

const KeptCase KeptCases[] = {
    {"a file that cannot be read", [](const fs::path& row) { Unreadable(row / "phone.vcf"); },
     {"phone.vcf", "book"},
     {"Βασίλης Β < book/a.vcf", "Γιάννης Γ < book/b.vcf", "Άννα Α < phone.vcf"},
     {"phone.vcf: error: cannot be read: Permission denied",
      "phone.vcf: warning: its one contact of the last read is kept until it can be read again"}},
    {"a folder that cannot be read", [](const fs::path& row) { Unreadable(row / "book"); },
     {"phone.vcf", "book"},
     {"Άννα Α < phone.vcf", "Βασίλης Β < book/a.vcf", "Γιάννης Γ < book/b.vcf"},
     {"book: error: cannot be read: Permission denied",
      "book: warning: its 2 contacts of the last read are kept until it can be read again"}},
    {"a file in a folder that cannot be read", [](const fs::path& row) { Unreadable(row / "book/a.vcf"); },
     {"phone.vcf", "book"},
     {"Άννα Α < phone.vcf", "Γιάννης Γ < book/b.vcf", "Βασίλης Β < book/a.vcf"},
     {"book/a.vcf: error: cannot be read: Permission denied",
      "book/a.vcf: warning: its one contact of the last read is kept until it can be read again"}},
    {"a folder listed with a slash", [](const fs::path& row) { Unreadable(row / "book"); },
     {"book/"},
     {"Βασίλης Β < book/a.vcf", "Γιάννης Γ < book/b.vcf"},
     {"book/: error: cannot be read: Permission denied",
      "book/: warning: its 2 contacts of the last read are kept until it can be read again"}},
    {"the same person read from another source",
     [](const fs::path& row) {
         Unreadable(row / "phone.vcf");
         std::ofstream(row / "book/c.vcf") << OneCard("Άννα Α");
     },
     {"phone.vcf", "book"},
     {"Βασίλης Β < book/a.vcf", "Γιάννης Γ < book/b.vcf", "Άννα Α < book/c.vcf"},
     {"phone.vcf: error: cannot be read: Permission denied"}},
    {"a file removed", [](const fs::path& row) { fs::remove(row / "phone.vcf"); },
     {"phone.vcf", "book"},
     {"Βασίλης Β < book/a.vcf", "Γιάννης Γ < book/b.vcf"},
     {"phone.vcf: error: cannot be read: No such file or directory"}},
    {"a file in the folder removed", [](const fs::path& row) { fs::remove(row / "book/a.vcf"); },
     {"phone.vcf", "book"},
     {"Άννα Α < phone.vcf", "Γιάννης Γ < book/b.vcf"},
     {}},
    {"a source no longer listed", [](const fs::path&) {},
     {"book"},
     {"Βασίλης Β < book/a.vcf", "Γιάννης Γ < book/b.vcf"},
     {}},
    {"a file read again", [](const fs::path& row) { std::ofstream(row / "phone.vcf") << OneCard("Δήμητρα Δ"); },
     {"phone.vcf", "book"},
     {"Δήμητρα Δ < phone.vcf", "Βασίλης Β < book/a.vcf", "Γιάννης Γ < book/b.vcf"},
     {}},
};

class KeptTest : public SourcesTest {
protected:
    void TearDown() override {
        // Readable again, so that the scratch folder can be removed.
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
            fs::permissions(entry.path(), fs::perms::owner_all);
    }

    // "NAME < ORIGIN", the origin under row.
    static std::vector<std::string> Found(const ContactRead& read, const fs::path& row) {
        std::vector<std::string> found;
        for (const Contact& contact : read.Contacts)
            found.push_back(contact.DisplayName + " < " + fs::path(contact.Origin).lexically_relative(row).string());
        return found;
    }
};

TEST_F(KeptTest, WhileASourceCannotBeRead) {
    const PermissionsHeld permissions;
    if (!permissions.Held())
        GTEST_SKIP() << "root's power to read past permissions cannot be given up here";
    for (size_t i = 0; i < std::size(KeptCases); ++i) {
        const KeptCase& c = KeptCases[i];
        SCOPED_TRACE(c.name);
        const fs::path row = folder.Path(std::to_string(i));
        const auto paths = [&](const std::vector<std::string>& names) {
            std::vector<std::string> listed;
            for (const std::string& name : names)
                listed.push_back((row / name).string());
            return listed;
        };
        folder.Write(std::to_string(i) + "/phone.vcf", OneCard("Άννα Α"));
        folder.Write(std::to_string(i) + "/book/a.vcf", OneCard("Βασίλης Β"));
        folder.Write(std::to_string(i) + "/book/b.vcf", OneCard("Γιάννης Γ"));
        const std::vector<Contact> earlier = Read(paths({"phone.vcf", "book"})).Contacts;
        ASSERT_EQ(messages, std::vector<std::string>{});
        c.change(row);
        const ContactRead read = ReadContactSources(
            [&] {
                std::vector<ContactSource> sources;
                for (const std::string& path : paths(c.listed))
                    sources.push_back({ContactSource::Kind::VCards, path});
                return sources;
            }(),
            [this](const std::string& m) { messages.push_back(m); }, {}, earlier);
        EXPECT_EQ(Found(read, row), c.found);
        std::vector<std::string> expected;
        for (const std::string& message : c.messages)
            expected.push_back((row / message).string());
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(read.Complete, c.messages.empty());
        messages.clear();
    }
}

// The cache of an earlier version says nothing of where its contacts came
// from: a source that cannot be read then keeps none, as before.
TEST_F(KeptTest, NotFromACacheWithoutOrigins) {
    const PermissionsHeld permissions;
    if (!permissions.Held())
        GTEST_SKIP() << "root's power to read past permissions cannot be given up here";
    const std::string phone = folder.Write("phone.vcf", OneCard("Άννα Α"));
    const std::string other = folder.Write("other.vcf", OneCard("Βασίλης Β"));
    Unreadable(phone);
    const ContactRead read = ReadContactSources(
        {{ContactSource::Kind::VCards, phone}, {ContactSource::Kind::VCards, other}},
        [this](const std::string& m) { messages.push_back(m); }, {}, {{"Άννα Α", "Άννα"}, {"Βασίλης Β", "Βασίλης"}});
    EXPECT_EQ(Names(read), std::vector<std::string>{"Βασίλης Β"});
    EXPECT_EQ(messages, std::vector<std::string>{phone + ": error: cannot be read: Permission denied"});
}

// Without a session bus nothing is started to stand in for one.
class WithoutBusTest : public SourcesTest {
protected:
    const ScopedEnv address{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
    const ScopedEnv runtime{"XDG_RUNTIME_DIR", folder.Path().string()};
};

TEST_F(WithoutBusTest, ListedAddressBookIsAnError) {
    const ContactRead read = ReadContactSources({{ContactSource::Kind::AddressBook, {}}},
                                                [this](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(messages, std::vector<std::string>{"eds: error: no D-Bus session bus to reach Evolution Data Server on"});
    EXPECT_FALSE(read.Complete);
}

// Its contacts of the last read kept, by book, until it can be read again.
TEST_F(WithoutBusTest, ListedAddressBookKeepsItsContacts) {
    const std::vector<Contact> earlier = {{"Άννα Α", "Άννα", {"Άννα"}, "eds/system-address-book"},
                                          {"Βασίλης Β", "Βασίλης", {}, "eds/1e5a"},
                                          {"Γιάννης Γ", "Γιάννης", {}, folder.Path("gone.vcf")}};
    const ContactRead read = ReadContactSources({{ContactSource::Kind::AddressBook, {}}},
                                                [this](const std::string& m) { messages.push_back(m); }, {}, earlier);
    EXPECT_EQ(read.Contacts, (std::vector<Contact>{{"Άννα Α", "Άννα"}, {"Βασίλης Β", "Βασίλης"}}))
        << "without calendar names, which are found anew";
    EXPECT_EQ(read.Contacts.at(0).Origin, "eds/system-address-book");
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "eds: error: no D-Bus session bus to reach Evolution Data Server on",
                            "eds: warning: its 2 contacts of the last read are kept until it can be read again"}));
    EXPECT_FALSE(read.Complete);
}

TEST_F(WithoutBusTest, UnlistedAddressBookIsNotMissed) {
    const ContactRead read = ReadContactSources({{ContactSource::Kind::AddressBookIfRunning, {}}},
                                                [this](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_TRUE(read.Complete);
}

}  // namespace

}  // namespace talvani
