#pragma once

#include "contacts/contactcollector.h"
#include "contacts/reporter.h"

#include <string>
#include <string_view>

namespace talvani {

// The contacts of the text of a vCard file, named fileName in messages
// and in each contact's Origin: each vCard cut down by VCardSplitter, put
// into UTF-8 where it says it is in another character set, then parsed by
// Evolution Data Server's vCard parser, which decodes quoted-printable and
// escapes and splits N into its parts. Warns of a file without a vCard, of
// vCards without a name (once for the file), of one without its
// END:VCARD, of name lines left out (VCardText), and of names repaired or
// cut.
void ReadVCardText(std::string_view text, const std::string& fileName, ContactCollector& contacts, Reporter& reporter);

}  // namespace talvani
