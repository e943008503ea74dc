#pragma once

#include "contacts/readlimits.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// One vCard of a file, cut down to the properties a contact's names are
// read from (NamesProperties).
struct VCardText {
    size_t Line = 0;  // of its BEGIN:VCARD, from 1
    // Their lines, unfolded, and the soft line breaks of quoted-printable
    // values joined; only the first line of each property that is kept,
    // the one the contact is read from, so that a card of a million name
    // lines costs no more than one of a few. A NUL byte or a CR inside a
    // line becomes a blank.
    std::vector<std::string> Properties;
    bool Ended = false;  // an END:VCARD closed it
    // Lines of those properties left out, and why: not well formed
    // (VCardLine::IsWellFormed), the parser would read on past their end;
    // longer than MaxNameLineBytes; broken off, a quoted-printable value
    // whose soft line break has no line after it in its vCard.
    size_t Malformed = 0;
    size_t TooLong = 0;
    size_t BrokenOff = 0;
};

// The properties kept: the names, and what tells a group or an
// organisation from a person.
inline constexpr std::string_view NamesProperties[] = {
    "VERSION", "N", "FN", "ORG", "KIND", "X-ADDRESSBOOKSERVER-KIND", "X-EVOLUTION-LIST",
};

// Walks the text of a vCard file (one contact or many, vCard 2.1, 3.0 or
// 4.0, lines ending in CR LF or LF) from vCard to vCard. Only the lines of
// the properties kept are copied; the others, photos and all, are stepped
// over line by line. A vCard nested in another (an AGENT of 2.1) is part
// of the outer one and gives no contact of its own. A soft line break
// never joins a BEGIN:VCARD or END:VCARD line, so that one broken vCard
// costs no other.
class VCardSplitter {
public:
    explicit VCardSplitter(std::string_view text);
    // The next vCard; false when there are no more.
    bool Next(VCardText& card);

private:
    std::string_view NextLine();
    std::string_view PeekLine() const;
    bool NextIsFolded() const;
    // The next line goes on from a soft line break: there is one, and it
    // neither starts nor ends a vCard.
    bool NextGoesOn() const;

    std::string_view text_;
    size_t line_ = 0;  // of the last line taken
};

}  // namespace talvani
