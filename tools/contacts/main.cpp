// talvani-contacts: reads the user's contact sources and prints what it
// finds; with --update-cache, keeps them in the contact cache with the
// calendar names each given name can mean, for the login start, which
// runs it so in the background.
#include "contacts/contactcache.h"
#include "contacts/contactsources.h"
#include "base/fileerror.h"
#include "names/namedata.h"
#include "base/userfolders.h"
#include "names/nameindex.h"

#include "base/installation.h"
#include "base/today.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

using namespace talvani;

using namespace std::chrono;

namespace {

enum ExitStatus {
    Complete = 0,
    Incomplete = 1,  // a source, the name data or the cache could not be read or written in full
    WrongArguments = 2,
};

constexpr const char* Usage =
    "usage: talvani-contacts [--update-cache]\n"
    "Prints the contacts of the sources in ~/.config/talvani/contacts.conf, one a line:\n"
    "the given name, a tab, the display name. --update-cache prints nothing and keeps\n"
    "them in ~/.cache/talvani/contacts with the calendar names each given name can mean.";

void PrintLine(std::FILE* stream, const std::string& line) {
    std::fputs((line + '\n').c_str(), stream);
}

void Message(const std::string& message) {
    PrintLine(stderr, "talvani-contacts: " + message);
}

int Print(const ContactRead& read) {
    std::string lines;
    for (const Contact& contact : read.Contacts)
        lines += contact.GivenName + '\t' + contact.DisplayName + '\n';
    if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() || std::fflush(stdout) != 0) {
        Message(std::string("error: cannot write: ") + std::strerror(errno));
        return Incomplete;
    }
    return read.Complete ? Complete : Incomplete;
}

// A read that found nothing and met an error (a broken sources list, an
// address book that did not answer) says nothing of the contacts, so the
// cache of an earlier one stays; a partial read replaces it. A user
// without contacts gets an empty cache, so that no later start waits for
// the first one.
int UpdateCache(ContactRead read, const char* argv0) {
    if (read.Contacts.empty() && !read.Complete)
        return Incomplete;
    if (!read.Contacts.empty()) {
        try {
            const NameData data = ReadNameData({UserDataFolder(), InstalledDataFolder(argv0)}, LocalToday());
            for (const std::string& message : data.Messages)
                PrintLine(stderr, message);
            const NameIndex index(data.Lines, data.Names, data.UserNames);
            for (Contact& contact : read.Contacts)
                contact.CalendarNames = index.CalendarNamesOf(contact.GivenName);
        } catch (const FileError& error) {
            PrintLine(stderr, error.what());
            return Incomplete;
        }
    }
    if (!WriteContactCache(read.Contacts, Message))
        return Incomplete;
    return read.Complete ? Complete : Incomplete;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool updateCache = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--update-cache") == 0) {
            updateCache = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            PrintLine(stdout, Usage);
            return Complete;
        } else {
            Message(std::string("unknown argument ") + argv[i]);
            PrintLine(stderr, Usage);
            return WrongArguments;
        }
    }
    ContactRead read = ReadContacts(Message);
    return updateCache ? UpdateCache(std::move(read), argc > 0 ? argv[0] : "talvani-contacts") : Print(read);
}
