// talvani-contacts: reads the user's contact sources and prints what it
// finds; with --update-cache, keeps them in the contact cache with the
// calendar names each given name can mean, for the login start, which
// runs it so in the background.
#include "contacts/cacheupdate.h"
#include "contacts/contactcache.h"
#include "contacts/contactsources.h"
#include "base/commandline.h"
#include "base/exitstatus.h"
#include "base/printable.h"
#include "names/givennames.h"
#include "names/namedata.h"
#include "base/userfolders.h"
#include "names/nameindex.h"

#include "base/installation.h"
#include "base/today.h"
#include "base/translate.h"

#include <string>
#include <vector>

using namespace talvani;

using namespace std::chrono;

namespace {

constexpr const char* ContactsUsage = TrLater(
    "Usage: talvani-contacts [--update-cache]\n"
    "Prints the contacts of the sources in ~/.config/talvani/contacts.conf, one a line:\n"
    "the given name, a tab, the display name. --update-cache prints nothing and keeps\n"
    "them in ~/.cache/talvani/contacts with the calendar names each given name can mean.");

int Print(const ContactRead& read) {
    std::string lines;
    // The names come from the user's files and address book: nothing in them may steer the terminal.
    for (const Contact& contact : read.Contacts)
        lines += PrintableText(contact.GivenName) + '\t' + PrintableText(contact.DisplayName) + '\n';
    if (!WriteStandardOutput(lines))
        return ExitFileUnusable;
    return read.Complete ? ExitDone : ExitInPart;
}

// The contacts with the calendar names of their given names: one with a
// double given name (Μαρία-Ελένη) once for each of its names, so that the
// login start, which has no index, greets on the days of each.
std::vector<Contact> WithCalendarNames(const std::vector<Contact>& contacts, const NameIndex& index) {
    std::vector<Contact> named;
    named.reserve(contacts.size());
    for (const Contact& contact : contacts)
        for (const std::string& given : GivenNamesOf(index, contact.GivenName))
            named.push_back({contact.DisplayName, contact.GivenName, index.CalendarNamesOf(given), contact.Origin});
    return named;
}

int UpdateCache(const char* argv0) {
    const ContactCacheLock lock(SayLine);
    if (lock.Result() == ContactCacheLock::Outcome::Failed)
        return ExitFileUnusable;
    // The other update reads the same sources and writes the same cache: one is enough.
    if (lock.Result() == ContactCacheLock::Outcome::Busy) {
        Say(Tr("another update of the contact cache is running; this one leaves it to that"));
        return ExitDone;
    }
    // A source that cannot be read this time keeps its contacts of the cache.
    ContactRead read = ReadContacts(SayLine, {}, ReadContactCache(SayLine));
    const CacheUpdate update = CacheUpdateOf(read);
    if (!update.Replace)
        return update.Status;
    if (!read.Contacts.empty()) {
        const NameData data = ReadNameData({UserDataFolder(), InstalledDataFolder(argv0)}, LocalToday());
        for (const std::string& message : data.Messages)
            Say(message);
        const NameIndex index(data.Lines, data.Names, data.UserNames);
        read.Contacts = WithCalendarNames(read.Contacts, index);
    }
    if (!WriteContactCache(read.Contacts, SayLine))
        return ExitFileUnusable;
    return update.Status;
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunProgram("talvani-contacts", [&] {
        const ParsedArguments command =
            ParseArguments(std::vector<std::string>(argv + 1, argv + argc), {{"update-cache", 0, false}});
        CommonCommand common = command;
        if (!command.Operands.empty())
            common.Fail(Formatted(Tr("unexpected argument '%s'"), command.Operands.front()));
        if (const std::optional<int> status = AnswerCommonCommand(common, ContactsUsage))
            return *status;
        return command.Options.empty() ? Print(ReadContacts(SayLine)) : UpdateCache(argv[0]);
    });
}
