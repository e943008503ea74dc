#pragma once

#include "contacts/contact.h"
#include "contacts/reporter.h"

#include <libebook-contacts/libebook-contacts.h>

#include <optional>
#include <string>

namespace talvani {

// What one vCard gives.
struct CardContact {
    // None for a vCard without a name, and for one of a group or an
    // organisation (KIND, an Apple or Evolution contact list).
    std::optional<Contact> Person;
    bool Nameless = false;
};

// The contact of a vCard parsed by Evolution Data Server, from its N and
// FN. Bytes that are not UTF-8 after the parser's decoding are replaced
// and names longer than MaxNameChars cut, each with a warning at where.
CardContact ContactFromVCard(EVCard* card, const std::string& where, Reporter& reporter);

}  // namespace talvani
