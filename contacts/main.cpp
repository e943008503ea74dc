// talvani-contacts: reads the user's contact sources as the login start
// will, and prints what it finds; with --write-cache, keeps a complete
// read in the contact cache. For trying a sources list out, and for
// refreshing the cache away from the notice.
#include "contacts/contactcache.h"
#include "contacts/contactsources.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

enum ExitStatus {
    Complete = 0,
    Incomplete = 1,  // a source, or the cache, could not be read or written in full
    WrongArguments = 2,
};

constexpr const char* Usage =
    "usage: talvani-contacts [--write-cache]\n"
    "Prints the contacts of the sources in ~/.config/talvani/contacts.conf, one a line:\n"
    "the given name, a tab, the display name. --write-cache also keeps them in\n"
    "~/.cache/talvani/contacts when every source was read in full.";

void PrintLine(std::FILE* stream, const std::string& line) {
    std::fputs((line + '\n').c_str(), stream);
}

void Message(const std::string& message) {
    PrintLine(stderr, "talvani-contacts: " + message);
}

}  // namespace

int main(int argc, char* argv[]) {
    bool writeCache = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--write-cache") == 0) {
            writeCache = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            PrintLine(stdout, Usage);
            return Complete;
        } else {
            Message(std::string("unknown argument ") + argv[i]);
            PrintLine(stderr, Usage);
            return WrongArguments;
        }
    }
    const ContactRead read = ReadContacts(Message);
    std::string lines;
    for (const Contact& contact : read.Contacts)
        lines += contact.GivenName + '\t' + contact.DisplayName + '\n';
    if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() || std::fflush(stdout) != 0) {
        Message(std::string("error: cannot write: ") + std::strerror(errno));
        return Incomplete;
    }
    if (!read.Complete)
        return Incomplete;
    if (writeCache && !WriteContactCache(read.Contacts, Message))
        return Incomplete;
    return Complete;
}
