#pragma once

#include "contacts/reporter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// Where the user's contacts are read from.
struct ContactSource {
    enum class Kind {
        VCards,          // a .vcf file, or a folder of them
        AddressBook,     // the desktop's address book, listed as "eds"
        AddressBookIfRunning,  // the same, unlisted: read where its registry runs, without a word where not
    };
    Kind Type;
    std::string Path;  // of VCards: with ~ and $HOME expanded, absolute

    bool operator==(const ContactSource&) const = default;
};

// The sources list: $XDG_CONFIG_HOME/talvani/contacts.conf
// (~/.config/talvani/contacts.conf).
std::string ContactsConfigPath();

// The sources of the list's text, in order, each once. One source a line:
// "eds", or the path of a .vcf file or of a folder. Blanks at either end
// of a line are dropped; a # at the start of a line or after a blank
// starts a comment. A path may start with ~ or $HOME (or ${HOME}) for the
// home folder; a relative path is taken from the home folder.
std::vector<ContactSource> ParseContactsConfig(std::string_view text, const std::string& home);

// The sources to read: those of the list at path; without the file, the
// desktop's address book where it already runs. Nothing, with an error,
// when the file is there but cannot be read.
std::optional<std::vector<ContactSource>> ReadContactsConfig(const MessageSink& messages,
                                                             const std::string& path = ContactsConfigPath());

}  // namespace talvani
