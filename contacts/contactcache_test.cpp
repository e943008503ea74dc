// The contact cache: what is written is read back, in the documented
// format, privately and whole; a damaged cache costs only its bad lines.
#include "contacts/contactcache.h"

#include "contactprinter.h"
#include "scopedenv.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

mode_t Mode(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

class CacheTest : public testing::Test {
protected:
    MessageSink Sink() {
        return [this](const std::string& message) { messages.push_back(message); };
    }
    ScratchFolder folder;
    std::vector<std::string> messages;
};

const std::vector<Contact> Some = {
    {"Γιώργος Παπαδόπουλος", "Γιώργος", {"Γεώργιος"}},
    {"Σταύρου", "", {}},
    {"Dr. John Q. Smith", "John", {}},
    {"Alex Brown", "Alex", {"Αλεξάνδρα", "Αλέξανδρος"}},
};

TEST_F(CacheTest, PathFollowsXdgCacheHome) {
    const ScopedEnv cache("XDG_CACHE_HOME", "/x/cache");
    EXPECT_EQ(ContactCachePath(), "/x/cache/talvani/contacts");
    const ScopedEnv relative("XDG_CACHE_HOME", "cache");
    const ScopedEnv home("HOME", "/home/m");
    EXPECT_EQ(ContactCachePath(), "/home/m/.cache/talvani/contacts");
}

TEST_F(CacheTest, ReadBackAsWritten) {
    const std::string path = folder.Path("talvani/contacts");
    ASSERT_TRUE(WriteContactCache(Some, Sink(), path));
    EXPECT_EQ(ReadContactCache(Sink(), path), Some);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CacheTest, OnlyTheWantedKept) {
    const std::string path = folder.Path("talvani/contacts");
    ASSERT_TRUE(WriteContactCache(Some, Sink(), path));
    const auto hasCalendarName = [](const Contact& contact) { return !contact.CalendarNames.empty(); };
    EXPECT_EQ(ReadContactCache(Sink(), path, hasCalendarName), (std::vector<Contact>{Some[0], Some[3]}));
}

TEST_F(CacheTest, TheDocumentedFormat) {
    const std::string path = folder.Path("contacts");
    ASSERT_TRUE(WriteContactCache(Some, Sink(), path));
    EXPECT_EQ(Contents(path), "Γιώργος\tΓιώργος Παπαδόπουλος\tΓεώργιος\n\tΣταύρου\nJohn\tDr. John Q. Smith\n"
                              "Alex\tAlex Brown\tΑλεξάνδρα\tΑλέξανδρος\n");
}

std::vector<std::string> Origins(const std::vector<Contact>& contacts) {
    std::vector<std::string> origins;
    for (const Contact& contact : contacts)
        origins.push_back(contact.Origin);
    return origins;
}

// Where the contacts came from, by a line before each run of one origin,
// so that an update can keep those of a source it cannot read; a path of
// any bytes stays one line of UTF-8 and comes back as it was.
TEST_F(CacheTest, OriginsKept) {
    const std::vector<Contact> sourced = {
        {"Άννα Α", "Άννα", {"Άννα"}, "/home/m/phone.vcf"},
        {"Άννα Β", "Άννα", {}, "/home/m/phone.vcf"},
        {"Βασίλης Β", "Βασίλης", {}, "eds/system-address-book"},
        {"Γιάννης Γ", "Γιάννης", {}, "/home/m/odd\t[name]\n100%\r.vcf"},
        {"Δήμητρα Δ", "Δήμητρα", {}, "/home/m/\xc5\xf0\xe1\xf6\xde.vcf"},  // ISO-8859-7
        {"Ελένη Ε", "Ελένη", {}, "/home/m/Επαφές/%41.vcf"},
        {"Ζωή Ζ", "Ζωή", {}, ""},
    };
    const std::string path = folder.Path("contacts");
    ASSERT_TRUE(WriteContactCache(sourced, Sink(), path));
    EXPECT_EQ(Contents(path), "[/home/m/phone.vcf]\nΆννα\tΆννα Α\tΆννα\nΆννα\tΆννα Β\n"
                              "[eds/system-address-book]\nΒασίλης\tΒασίλης Β\n"
                              "[/home/m/odd%09[name]%0A100%25%0D.vcf]\nΓιάννης\tΓιάννης Γ\n"
                              "[/home/m/%C5%F0%E1%F6%DE.vcf]\nΔήμητρα\tΔήμητρα Δ\n"
                              "[/home/m/Επαφές/%2541.vcf]\nΕλένη\tΕλένη Ε\n"
                              "[]\nΖωή\tΖωή Ζ\n");
    const std::vector<Contact> read = ReadContactCache(Sink(), path);
    EXPECT_EQ(read, sourced);
    EXPECT_EQ(Origins(read), Origins(sourced));
    EXPECT_TRUE(messages.empty());
}

// The cache of an earlier version, without origins, reads as it did; an
// origin line that is not well escaped is taken as it stands.
TEST_F(CacheTest, OlderCachesRead) {
    const std::string path = folder.Write("contacts", "Άννα\tΆννα Α\tΆννα\n"
                                                      "\tΣταύρου\n"
                                                      "[/home/m/100%.vcf%4]\n"
                                                      "Ζωή\tΖωή Λ\n");
    const std::vector<Contact> read = ReadContactCache(Sink(), path);
    EXPECT_EQ(read, (std::vector<Contact>{{"Άννα Α", "Άννα", {"Άννα"}}, {"Σταύρου", ""}, {"Ζωή Λ", "Ζωή"}}));
    EXPECT_EQ(Origins(read), (std::vector<std::string>{"", "", "/home/m/100%.vcf%4"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(CacheTest, FoldersMadePrivateAndTheFileToo) {
    const std::string path = folder.Path("cache/talvani/contacts");
    ASSERT_TRUE(WriteContactCache(Some, Sink(), path));
    EXPECT_EQ(Mode(folder.Path("cache")), 0700u);
    EXPECT_EQ(Mode(folder.Path("cache/talvani")), 0700u);
    EXPECT_EQ(Mode(path), 0600u);
}

TEST_F(CacheTest, ReplacedWholeWithNothingLeftBeside) {
    const std::string path = folder.Path("talvani/contacts");
    ASSERT_TRUE(WriteContactCache(Some, Sink(), path));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_TRUE(WriteContactCache({{"Ελένη", "Ελένη"}}, Sink(), path));
    EXPECT_EQ(ReadContactCache(Sink(), path), (std::vector<Contact>{{"Ελένη", "Ελένη"}}));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file put in place, not the old one written over";
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path("talvani")))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file stays";
}

TEST_F(CacheTest, NamesKeptToOneLine) {
    const std::string path = folder.Path("contacts");
    ASSERT_TRUE(WriteContactCache({{"Άννα\tΜ\nΚ", " Άννα\r"}}, Sink(), path));
    EXPECT_EQ(Contents(path), "Άννα\tΆννα Μ Κ\n");
}

TEST_F(CacheTest, InvalidUtf8LeftOut) {
    const std::string path = folder.Path("contacts");
    ASSERT_TRUE(WriteContactCache({{"Ab\xff", "Ab"}, {"Ελένη", "Ελένη"}}, Sink(), path));
    EXPECT_EQ(Contents(path), "Ελένη\tΕλένη\n");
    EXPECT_EQ(messages, std::vector<std::string>{path + ": warning: a contact whose name is not valid UTF-8 is left out"});
}

TEST_F(CacheTest, UnwritableKeepsTheOldOne) {
    const std::string blocker = folder.Write("talvani", "a file where the folder should be");
    EXPECT_FALSE(WriteContactCache(Some, Sink(), blocker + "/contacts"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(blocker + "/contacts: error: cannot be written: ", 0), 0u) << messages[0];
    EXPECT_EQ(Contents(blocker), "a file where the folder should be");
}

TEST_F(CacheTest, NoCacheYetIsQuiet) {
    EXPECT_TRUE(ReadContactCache(Sink(), folder.Path("talvani/contacts")).empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(CacheTest, DamagedLinesSkipped) {
    const std::string path = folder.Write("contacts", "Άννα\tΆννα Κ\r\n"
                                                      "no tab here\n"
                                                      "\n"
                                                      "Bad\xff\tBad\n"
                                                      "Nobody\t\n"
                                                      "Ζωή\tΖωή Λ");
    EXPECT_EQ(ReadContactCache(Sink(), path), (std::vector<Contact>{{"Άννα Κ", "Άννα"}, {"Ζωή Λ", "Ζωή"}}));
    EXPECT_EQ(messages, (std::vector<std::string>{path + ":2: warning: not a contact line; skipped",
                                                  path + ":4: warning: not a contact line; skipped",
                                                  path + ":5: warning: no display name; skipped"}));
}

// Two updates at once: the second finds the lock taken, beside the cache
// and not on it, and takes it once the first has gone.
TEST_F(CacheTest, OneUpdateAtATime) {
    const std::string path = folder.Path("cache/talvani/contacts");
    {
        const ContactCacheLock first(Sink(), path);
        EXPECT_EQ(first.Result(), ContactCacheLock::Outcome::Held);
        EXPECT_EQ(ContactCacheLock(Sink(), path).Result(), ContactCacheLock::Outcome::Busy);
        EXPECT_EQ(Mode(path + ".lock"), 0600u);
        EXPECT_EQ(Mode(folder.Path("cache/talvani")), 0700u);
        EXPECT_FALSE(fs::exists(path)) << "the lock made no cache";
    }
    EXPECT_EQ(ContactCacheLock(Sink(), path).Result(), ContactCacheLock::Outcome::Held);
    EXPECT_TRUE(messages.empty());
}

// What stands at the lock's name and is no file is refused at once, never
// followed or waited on.
TEST_F(CacheTest, LockOnlyOnAFile) {
    const std::string path = folder.Path("contacts");
    const std::string lock = path + ".lock";
    const struct {
        const char* name;
        std::function<void()> plant;
        const char* why;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, "not a regular file"},
        {"a link", [&] { fs::create_symlink(folder.Write("elsewhere", "x"), lock); }, std::strerror(ELOOP)},
        {"a folder", [&] { fs::create_directory(lock); }, std::strerror(EISDIR)},
    };
    for (const auto& c : cases) {
        messages.clear();
        fs::remove(lock);
        c.plant();
        EXPECT_EQ(ContactCacheLock(Sink(), path).Result(), ContactCacheLock::Outcome::Failed) << c.name;
        EXPECT_EQ(messages, std::vector<std::string>{lock + ": error: cannot be locked: " + c.why}) << c.name;
    }
    EXPECT_EQ(folder.Read("elsewhere"), "x");
}

// A write cut short by SIGKILL or a crash leaves its temporary file; the
// next update that holds the lock removes it, and nothing else.
TEST_F(CacheTest, LeftoversOfCutWritesRemovedUnderTheLock) {
    const std::string path = folder.Path("talvani/contacts");
    ASSERT_TRUE(WriteContactCache(Some, Sink(), path));
    const std::vector<std::string> leftovers = {"talvani/contacts.Ab12Cd", "talvani/contacts.000000"};
    const std::vector<std::string> kept = {"talvani/contacts.vcf", "talvani/contacts.Ab12C-", "talvani/contactsXAb12Cd",
                                           "talvani/other.Ab12Cd", "talvani/contacts.Ab12Cde"};
    for (const std::string& name : leftovers)
        folder.Write(name, "half a cache");
    for (const std::string& name : kept)
        folder.Write(name, "the user's");
    const ContactCacheLock held(Sink(), path);
    ASSERT_EQ(held.Result(), ContactCacheLock::Outcome::Held);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(folder.Path(name))) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(folder.Read(name), "the user's") << name;
    EXPECT_EQ(ReadContactCache(Sink(), path), Some);

    folder.Write(leftovers[0], "being written by the holder");
    EXPECT_EQ(ContactCacheLock(Sink(), path).Result(), ContactCacheLock::Outcome::Busy);
    EXPECT_TRUE(fs::exists(folder.Path(leftovers[0]))) << "removed while another update holds the lock";
}

TEST_F(CacheTest, AFifoIsRefusedAtOnce) {
    const std::string fifo = folder.Path("contacts");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(ReadContactCache(Sink(), fifo).empty());
    EXPECT_EQ(messages, std::vector<std::string>{fifo + ": error: cannot be read: not a regular file"});
}

}  // namespace

}  // namespace talvani
