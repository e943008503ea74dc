// The desktop's address book, each suite run by private-session in a
// D-Bus session of its own: with Evolution Data Server's own services,
// running (AddressBookEds) or installed but not yet started
// (AddressBookUnstarted), without them (AddressBookAbsent), and with
// services that never answer (AddressBookHung).
#include "contacts/contactsources.h"
#include "vcardfixtures.h"
#include "contacts/gobjectptr.h"

#include "contactprinter.h"

#include <gtest/gtest.h>

#include <libebook/libebook.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace talvani {

using namespace std::chrono;

namespace {


struct Read {
    std::vector<Contact> Contacts;
    std::vector<std::string> Messages;
    bool Complete = false;
    milliseconds Took{};
};

template <typename Reading>
Read Timed(Reading reading) {
    Read read;
    const auto start = steady_clock::now();
    const ContactRead result = reading([&](const std::string& message) { read.Messages.push_back(message); });
    read.Took = duration_cast<milliseconds>(steady_clock::now() - start);
    read.Contacts = result.Contacts;
    std::sort(read.Contacts.begin(), read.Contacts.end(),
              [](const Contact& a, const Contact& b) { return a.DisplayName < b.DisplayName; });
    read.Complete = result.Complete;
    return read;
}

Read ReadListed(std::vector<ContactSource> sources, const ReadLimits& limits = {},
                const std::vector<Contact>& earlier = {}) {
    return Timed([&](const MessageSink& sink) { return ReadContactSources(sources, sink, limits, earlier); });
}

// Contacts of an earlier read, from two books of the address book.
const std::vector<Contact> EarlierInBooks = {{"Ζωή Ζαχαρίου", "Ζωή", {}, "eds/system-address-book"},
                                             {"Ηλίας Η.", "Ηλίας", {}, "eds/f00d"}};

Read ReadDefault(const ReadLimits& limits = {}) {
    return Timed([&](const MessageSink& sink) { return ReadContacts(sink, limits); });
}

const ContactSource AddressBook{ContactSource::Kind::AddressBook, {}};

const char* const Registry = "org.gnome.evolution.dataserver.Sources5";
const char* const Factory = "org.gnome.evolution.dataserver.AddressBook10";

// A call to the bus itself, in the test's session.
GVariantPtr CallBus(const char* method, GVariant* arguments, const char* replyType) {
    GErrorHolder error;
    const GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.Out()));
    EXPECT_TRUE(bus) << error.Text();
    GVariantPtr reply(g_dbus_connection_call_sync(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", method, arguments,
                                                  G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                                                  error.Out()));
    EXPECT_TRUE(reply) << method << ": " << error.Text();
    return reply;
}

bool Running(const char* service) {
    const GVariantPtr reply = CallBus("NameHasOwner", g_variant_new("(s)", service), "(b)");
    gboolean running = FALSE;
    if (reply)
        g_variant_get(reply.get(), "(b)", &running);
    return running != FALSE;
}

// The service started as any client of it starts it.
void Start(const char* service) {
    CallBus("StartServiceByName", g_variant_new("(su)", service, 0U), "(u)");
}

// The sources list, for as long as it lives.
class SourcesList {
public:
    explicit SourcesList(const std::string& lines) {
        std::filesystem::create_directories(path_.parent_path());
        std::ofstream(path_) << lines;
    }
    ~SourcesList() { std::filesystem::remove(path_); }
    SourcesList(const SourcesList&) = delete;
    SourcesList& operator=(const SourcesList&) = delete;

private:
    std::filesystem::path path_ = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "talvani/contacts.conf";
};

// What the test puts in through the address book's own interface.
class AddressBookEds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        GErrorHolder error;
        registry_.reset(e_source_registry_new_sync(nullptr, error.Out()));
        ASSERT_TRUE(registry_) << error.Text();

        const GObjectPtr<ESource> personal(e_source_registry_ref_builtin_address_book(registry_.get()));
        Add(personal.get(), "N:Παπαδόπουλος;Γιώργος;;;\nFN:Γιώργος Παπαδόπουλος\n");
        Add(personal.get(), "N:Οικονόμου;Ελένη;Μαρία;;\nFN:Ελένη Μαρία Οικονόμου\nTEL:+30 210 000 0000\n");
        Add(personal.get(), "FN:Φίλοι\nX-EVOLUTION-LIST:TRUE\n");

        const GObjectPtr<ESource> work = NewBook("Δουλειά");
        Add(work.get(), "N:Ιωάννου;Νικόλαος;;;\nFN:Νικόλαος Ιωάννου\nPHOTO;ENCODING=b;TYPE=PNG:iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==\n");

        const GObjectPtr<ESource> old = NewBook("Παλιά");
        Add(old.get(), "N:Παλαιολόγου;Θεοδώρα;;;\nFN:Θεοδώρα Παλαιολόγου\n");
        e_source_set_enabled(old.get(), FALSE);
        ASSERT_TRUE(e_source_write_sync(old.get(), nullptr, error.Out())) << error.Text();
    }

    static void TearDownTestSuite() { registry_.reset(); }

    // The address book's own service learns of a new book a moment after the
    // registry has it: until then it knows no such source.
    static GObjectPtr<EClient> Connect(ESource* book) {
        for (int attempt = 0;; ++attempt) {
            GErrorHolder error;
            GObjectPtr<EClient> client(e_book_client_connect_sync(book, static_cast<guint32>(-1), nullptr, error.Out()));
            if (client || attempt == 100) {
                EXPECT_TRUE(client) << error.Text();
                return client;
            }
            g_usleep(100 * 1000);
        }
    }

    static void Add(ESource* book, const std::string& lines) {
        GErrorHolder error;
        const GObjectPtr<EClient> client = Connect(book);
        ASSERT_TRUE(client);
        const GObjectPtr<EContact> contact(
            e_contact_new_from_vcard(("BEGIN:VCARD\nVERSION:3.0\n" + lines + "END:VCARD\n").c_str()));
        gchar* uid = nullptr;
        ASSERT_TRUE(e_book_client_add_contact_sync(E_BOOK_CLIENT(client.get()), contact.get(), E_BOOK_OPERATION_FLAG_NONE,
                                                   &uid, nullptr, error.Out()))
            << error.Text();
        g_free(uid);
    }

    // A new local address book, as the registry holds it.
    static GObjectPtr<ESource> NewBook(const char* name) {
        GErrorHolder error;
        const GObjectPtr<ESource> source(e_source_new(nullptr, nullptr, error.Out()));
        e_source_set_parent(source.get(), "local-stub");
        e_source_set_display_name(source.get(), name);
        e_source_backend_set_backend_name(
            E_SOURCE_BACKEND(e_source_get_extension(source.get(), E_SOURCE_EXTENSION_ADDRESS_BOOK)), "local");
        EXPECT_TRUE(e_source_registry_commit_source_sync(registry_.get(), source.get(), nullptr, error.Out()))
            << error.Text();
        GObjectPtr<ESource> held(e_source_registry_ref_source(registry_.get(), e_source_get_uid(source.get())));
        EXPECT_TRUE(held) << name;
        return held;
    }

    static inline GObjectPtr<ESourceRegistry> registry_;
};

const std::vector<Contact> Enabled = {
    {"Γιώργος Παπαδόπουλος", "Γιώργος"},
    {"Ελένη Μαρία Οικονόμου", "Ελένη"},
    {"Νικόλαος Ιωάννου", "Νικόλαος"},
};

TEST_F(AddressBookEds, ListedReadsEveryEnabledBook) {
    const Read read = ReadListed({AddressBook});
    EXPECT_EQ(read.Contacts, Enabled);
    EXPECT_EQ(read.Messages, std::vector<std::string>{});
    EXPECT_TRUE(read.Complete);
}

TEST_F(AddressBookEds, WithoutAListReadWhereRunning) {
    ASSERT_TRUE(Running(Registry));
    const Read read = ReadDefault();
    EXPECT_EQ(read.Contacts, Enabled);
    EXPECT_EQ(read.Messages, std::vector<std::string>{});
    EXPECT_TRUE(read.Complete);
}

TEST_F(AddressBookEds, BesideFilesOfTheList) {
    const SourcesList list("# phone and desktop\n" + VCardFixtures + "/folded-30.vcf\neds\n");
    const Read read = ReadDefault();
    std::vector<Contact> expected = Enabled;
    expected.insert(expected.begin(), Contact{"Αικατερίνη Αντωνοπούλου", "Αικατερίνη"});
    EXPECT_EQ(read.Contacts, expected);
    EXPECT_TRUE(read.Complete);
}

TEST_F(AddressBookEds, ReadOnly) {
    GErrorHolder error;
    const GObjectPtr<ESource> personal(e_source_registry_ref_builtin_address_book(registry_.get()));
    const GObjectPtr<EClient> client(e_book_client_connect_sync(personal.get(), static_cast<guint32>(-1), nullptr, error.Out()));
    ASSERT_TRUE(client) << error.Text();
    const auto revision = [&] {
        gchar* value = nullptr;
        EXPECT_TRUE(e_client_get_backend_property_sync(client.get(), E_BOOK_BACKEND_PROPERTY_REVISION, &value, nullptr,
                                                       error.Out()));
        const std::string text = value != nullptr ? value : "";
        g_free(value);
        return text;
    };
    const std::string before = revision();
    ReadListed({AddressBook});
    EXPECT_EQ(revision(), before);
}

// Installed, as a dependency, on a desktop that does not use it: its
// services are started only when the sources list names it.
TEST(AddressBookUnstarted, StartedOnlyWhenListed) {
    ASSERT_FALSE(Running(Registry));
    const Read unlisted = ReadDefault();
    EXPECT_TRUE(unlisted.Contacts.empty());
    EXPECT_EQ(unlisted.Messages, std::vector<std::string>{});
    EXPECT_TRUE(unlisted.Complete);
    EXPECT_FALSE(Running(Registry)) << "started without being listed";
    EXPECT_FALSE(Running(Factory)) << "started without being listed";

    const Read listed = [] {
        const SourcesList list("eds\n");
        return ReadDefault();
    }();
    EXPECT_TRUE(listed.Contacts.empty()) << "a new address book holds none";
    EXPECT_EQ(listed.Messages, std::vector<std::string>{});
    EXPECT_TRUE(listed.Complete);
    EXPECT_TRUE(Running(Registry));
}

TEST(AddressBookAbsent, ListedIsAnError) {
    const Read read = ReadListed({AddressBook, {ContactSource::Kind::VCards, VCardFixtures + "/folded-30.vcf"}});
    EXPECT_EQ(read.Contacts, (std::vector<Contact>{{"Αικατερίνη Αντωνοπούλου", "Αικατερίνη"}}));
    EXPECT_EQ(read.Messages,
              std::vector<std::string>{"eds: error: Evolution Data Server is not installed: its services are not on the bus"});
    EXPECT_FALSE(read.Complete);
}

// Not installed is gone, not out of reach: its contacts of an earlier read go.
TEST(AddressBookAbsent, ListedDropsItsEarlierContacts) {
    const Read read = ReadListed({AddressBook}, {}, EarlierInBooks);
    EXPECT_EQ(read.Contacts, std::vector<Contact>{});
    EXPECT_FALSE(read.Complete);
}

TEST(AddressBookAbsent, WithoutAListNothingAndNoWord) {
    const Read read = ReadDefault();
    EXPECT_TRUE(read.Contacts.empty());
    EXPECT_EQ(read.Messages, std::vector<std::string>{});
    EXPECT_TRUE(read.Complete);
}

// The limit is short, and the margin for a busy machine generous: what
// matters is that the read ends near the limit, not at the bus's own
// timeouts (25 s) or never.
constexpr milliseconds ShortLimit{1500};
constexpr milliseconds Margin{5000};

ReadLimits ShortLimits() {
    ReadLimits limits;
    limits.AddressBookTime = ShortLimit;
    return limits;
}

void ExpectGivenUp(const Read& read) {
    EXPECT_LT(read.Took, ShortLimit + Margin);
    ASSERT_EQ(read.Messages.size(), 1u);
    EXPECT_EQ(read.Messages[0].rfind("eds: error: ", 0), 0u) << read.Messages[0];
    EXPECT_FALSE(read.Complete);
}

TEST(AddressBookHung, ListedGivenUpInTime) {
    const Read read = ReadListed({AddressBook, {ContactSource::Kind::VCards, VCardFixtures + "/folded-30.vcf"}}, ShortLimits());
    ExpectGivenUp(read);
    EXPECT_EQ(read.Contacts, (std::vector<Contact>{{"Αικατερίνη Αντωνοπούλου", "Αικατερίνη"}}));
}

// Services that never answer may answer at the next update: their contacts
// of the last read are kept until then.
TEST(AddressBookHung, ListedKeepsItsEarlierContacts) {
    const Read read = ReadListed({AddressBook}, ShortLimits(), EarlierInBooks);
    EXPECT_EQ(read.Contacts, (std::vector<Contact>{{"Ζωή Ζαχαρίου", "Ζωή"}, {"Ηλίας Η.", "Ηλίας"}}));
    ASSERT_EQ(read.Messages.size(), 2u);
    EXPECT_EQ(read.Messages[1], "eds: warning: its 2 contacts of the last read are kept until it can be read again");
    EXPECT_FALSE(read.Complete);
}

// A registry that runs, and so is asked unlisted, but never answers.
TEST(AddressBookHung, WithoutAListGivenUpInTime) {
    Start(Registry);
    ASSERT_TRUE(Running(Registry));
    ExpectGivenUp(ReadDefault(ShortLimits()));
}

}  // namespace

}  // namespace talvani
