// Reading sources that are wrong or too much: each costs a message and
// is over at once, never a wait; the other sources are read all the same.
// Nothing is written to them.
#include "contacts/contactsources.h"
#include "vcardfixtures.h"

#include "contactprinter.h"
#include "scopedenv.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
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

TEST_F(WithoutBusTest, UnlistedAddressBookIsNotMissed) {
    const ContactRead read = ReadContactSources({{ContactSource::Kind::AddressBookIfRunning, {}}},
                                                [this](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_TRUE(read.Complete);
}

}  // namespace

}  // namespace talvani
