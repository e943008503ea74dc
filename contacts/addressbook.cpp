#include "contacts/addressbook.h"

#include "base/userfolders.h"
#include "contacts/gobjectptr.h"
#include "contacts/parserwarnings.h"
#include "contacts/vcardcontact.h"
#include "base/translate.h"

#include <libebook/libebook.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <limits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace talvani {

using namespace std::chrono;

namespace {

// The services' names on the bus, as this version of the libraries calls them.
constexpr const char* SourcesService = "org.gnome.evolution.dataserver.Sources5";
constexpr const char* AddressBookService = "org.gnome.evolution.dataserver.AddressBook10";

// The origin of a book's contacts: "eds/" and the book's UID, which
// stays when the book is renamed.
std::string BookOrigin(ESource* book) {
    return std::string(AddressBookWhere) + "/" + e_source_get_uid(book);
}

struct Unread {
    std::string Origin;
    std::string Where;
};

// What the thread hands back.
struct Outcome {
    std::vector<Contact> Contacts;
    std::vector<std::string> Messages;
    bool Failed = false;
    std::vector<std::string> ReadWhole;  // the books read
    std::vector<Unread> Unreadable;
};

std::string DurationText(milliseconds time) {
    return time.count() % 1000 == 0 ? std::to_string(time.count() / 1000) + " s" : std::to_string(time.count()) + " ms";
}

// A session bus to ask: without one, GLib would start a bus of its own.
bool SessionBusThere() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0')
        return true;
    const std::filesystem::path runtime = XdgFoldersOf().Runtime;
    std::error_code error;
    return !runtime.empty() && std::filesystem::is_socket(runtime / "bus", error);
}

// The thread's own main context, so that nothing of the reading is
// dispatched in the caller's (Qt's, say); what is left in it at the end
// is run before it goes.
class ThreadContext {
public:
    ThreadContext() : context_(g_main_context_new()) { g_main_context_push_thread_default(context_); }
    ~ThreadContext() {
        while (g_main_context_iteration(context_, FALSE)) {
        }
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }
    ThreadContext(const ThreadContext&) = delete;
    ThreadContext& operator=(const ThreadContext&) = delete;

private:
    GMainContext* context_;
};

// The reading itself, in its thread: every call that waits on the bus
// waits until the deadline at most, or until the caller cancels.
class BookReader {
public:
    BookReader(AddressBookUse use, steady_clock::time_point deadline, size_t room, GCancellable* cancellable)
        : use_(use), deadline_(deadline), room_(room), cancellable_(cancellable),
          reporter_([this](const std::string& message) { outcome_.Messages.push_back(message); }) {}

    Outcome Run() {
        {
            const ThreadContext context;
            ReadAll();
        }
        outcome_.Failed = reporter_.Failed();
        return std::move(outcome_);
    }

private:
    void ReadAll() {
        const bool listed = use_ == AddressBookUse::Listed;
        if (!SessionBusThere()) {
            if (listed)
                Fail(Tr("no D-Bus session bus to reach Evolution Data Server on"));
            return;
        }
        GErrorHolder error;
        const GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable_, error.Out()));
        if (!bus) {
            if (listed)
                Fail(Formatted(Tr("the D-Bus session bus cannot be reached: %s"), error.Text()));
            return;
        }
        // Unlisted, it is read only where the desktop already runs its registry: asking would start its
        // services (some 80 MB) for the whole session on a desktop that does not use them.
        if (!listed && !Running(bus.get(), SourcesService))
            return;
        // Gone, not only out of reach: its contacts of an earlier read go too.
        if (!Known(bus.get(), SourcesService) || !Known(bus.get(), AddressBookService)) {
            if (listed)
                reporter_.Error(AddressBookWhere, Tr("Evolution Data Server is not installed: its services are not on the bus"));
            return;
        }
        // Started here, where the wait is bounded: the registry's own start waits for as long as the bus lets it.
        if (!Answers(bus.get(), SourcesService) || !Answers(bus.get(), AddressBookService))
            return;
        const GObjectPtr<ESourceRegistry> registry(e_source_registry_new_sync(cancellable_, error.Out()));
        if (!registry) {
            Fail(Formatted(Tr("its list of address books cannot be read: %s"), error.Text()));
            return;
        }
        GList* books = e_source_registry_list_enabled(registry.get(), E_SOURCE_EXTENSION_ADDRESS_BOOK);
        for (GList* book = books; book != nullptr && outcome_.Contacts.size() <= room_; book = book->next)
            if (ContactsEnabled(registry.get(), E_SOURCE(book->data)))
                ReadBook(E_SOURCE(book->data));
        g_list_free_full(books, g_object_unref);
    }

    // An error of the address book as a whole, whose contacts of an
    // earlier read are then kept.
    void Fail(const std::string& text) {
        reporter_.Error(AddressBookWhere, text);
        outcome_.Unreadable.push_back({AddressBookWhere, AddressBookWhere});
    }

    int MillisecondsLeft() const {
        const auto left = duration_cast<milliseconds>(deadline_ - steady_clock::now()).count();
        return static_cast<int>(std::clamp<decltype(left)>(left, 1, std::numeric_limits<int>::max()));
    }

    GVariantPtr CallBus(GDBusConnection* bus, const char* method, const char* name, const char* replyType,
                        GErrorHolder& error) {
        return GVariantPtr(g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
            name != nullptr ? g_variant_new("(s)", name) : nullptr, G_VARIANT_TYPE(replyType),
            G_DBUS_CALL_FLAGS_NONE, MillisecondsLeft(), cancellable_, error.Out()));
    }

    // The service has an owner on the bus now.
    bool Running(GDBusConnection* bus, const char* service) {
        GErrorHolder error;
        const GVariantPtr owner = CallBus(bus, "NameHasOwner", service, "(b)", error);
        gboolean running = FALSE;
        if (owner)
            g_variant_get(owner.get(), "(b)", &running);
        return running != FALSE;
    }

    // The service runs, or the bus can start it.
    bool Known(GDBusConnection* bus, const char* service) {
        if (Running(bus, service))
            return true;
        GErrorHolder error;
        const GVariantPtr reply = CallBus(bus, "ListActivatableNames", nullptr, "(as)", error);
        if (!reply)
            return false;
        const GVariantPtr names(g_variant_get_child_value(reply.get(), 0));
        const std::unique_ptr<const gchar*, GFree> list(g_variant_get_strv(names.get(), nullptr));
        for (const gchar** name = list.get(); *name != nullptr; ++name)
            if (g_strcmp0(*name, service) == 0)
                return true;
        return false;
    }

    bool Answers(GDBusConnection* bus, const char* service) {
        GErrorHolder error;
        const GVariantPtr reply(g_dbus_connection_call_sync(bus, service, "/", "org.freedesktop.DBus.Peer", "Ping",
                                                            nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE,
                                                            MillisecondsLeft(), cancellable_, error.Out()));
        if (!reply)
            Fail(Formatted(Tr("Evolution Data Server does not answer: %s"), error.Text()));
        return reply != nullptr;
    }

    // An online account may have its contacts switched off as a whole.
    static bool ContactsEnabled(ESourceRegistry* registry, ESource* book) {
        const GObjectPtr<ESource> account(
            e_source_registry_find_extension(registry, book, E_SOURCE_EXTENSION_COLLECTION));
        return !account || e_source_collection_get_contacts_enabled(
                               E_SOURCE_COLLECTION(e_source_get_extension(account.get(), E_SOURCE_EXTENSION_COLLECTION)));
    }

    void ReadBook(ESource* book) {
        const std::string where = std::string(AddressBookWhere) + " (" + e_source_get_display_name(book) + ")";
        const std::string origin = BookOrigin(book);
        GErrorHolder error;
        // Taken as it is: a book of a server is not waited on to reach it.
        const GObjectPtr<EClient> client(
            e_book_client_connect_sync(book, static_cast<guint32>(-1), cancellable_, error.Out()));
        if (!client) {
            reporter_.Error(where, Formatted(Tr("cannot be opened: %s"), error.Text()));
            outcome_.Unreadable.push_back({origin, where});
            return;
        }
        EBookQuery* everything = e_book_query_any_field_contains("");
        const GCharPtr query(e_book_query_to_string(everything));
        e_book_query_unref(everything);
        GSList* found = nullptr;
        if (!e_book_client_get_contacts_sync(E_BOOK_CLIENT(client.get()), query.get(), &found, cancellable_,
                                             error.Out())) {
            reporter_.Error(where, Formatted(Tr("cannot be read: %s"), error.Text()));
            outcome_.Unreadable.push_back({origin, where});
            return;
        }
        size_t nameless = 0;
        reporter_.BeginSource();
        const ParserWarnings parserWarnings(where, reporter_);
        for (GSList* contact = found; contact != nullptr && outcome_.Contacts.size() <= room_; contact = contact->next) {
            CardContact read = ContactFromVCard(E_VCARD(contact->data), where, reporter_);
            if (read.Person) {
                read.Person->Origin = origin;
                outcome_.Contacts.push_back(std::move(*read.Person));
            }
            nameless += read.Nameless ? 1 : 0;
        }
        g_slist_free_full(found, g_object_unref);
        outcome_.ReadWhole.push_back(origin);
        if (nameless > 0)
            reporter_.Warning(where, Formatted(TrPlural("%s contact without a name skipped",
                                                    "%s contacts without a name skipped", nameless),
                                           std::to_string(nameless)));
        reporter_.EndSource(where);
    }

    AddressBookUse use_;
    steady_clock::time_point deadline_;
    size_t room_;  // one more is read, so that the limit's error is given
    GCancellable* cancellable_;
    Outcome outcome_;
    Reporter reporter_;
};

}  // namespace

void ReadAddressBook(AddressBookUse use, const ReadLimits& limits, ContactCollector& contacts, Reporter& reporter) {
    const steady_clock::time_point deadline = steady_clock::now() + limits.AddressBookTime;
    const std::shared_ptr<GCancellable> cancellable(g_cancellable_new(), GObjectUnref());
    std::promise<Outcome> promise;
    std::future<Outcome> outcome = promise.get_future();
    // The thread owns what it uses; when given up it goes on alone until
    // its calls see the cancel or the deadline.
    std::thread thread([use, deadline, room = contacts.Room(), cancellable, promise = std::move(promise)]() mutable {
        try {
            promise.set_value(BookReader(use, deadline, room, cancellable.get()).Run());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    });
    if (outcome.wait_until(deadline) != std::future_status::ready) {
        g_cancellable_cancel(cancellable.get());
        thread.detach();
        reporter.Error(AddressBookWhere, Formatted(Tr("Evolution Data Server gave no answer within %s; its contacts are not read"),
                                                   DurationText(limits.AddressBookTime)));
        contacts.Unreadable(AddressBookWhere, AddressBookWhere);
        return;
    }
    thread.join();
    Outcome read = outcome.get();
    reporter.Relay(read.Messages, read.Failed);
    for (const std::string& origin : read.ReadWhole)
        contacts.ReadWhole(origin);
    for (const Unread& unread : read.Unreadable)
        contacts.Unreadable(unread.Origin, unread.Where);
    for (Contact& contact : read.Contacts)
        if (!contacts.Add(std::move(contact), AddressBookWhere, reporter))
            break;
}

}  // namespace talvani
