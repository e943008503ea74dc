#pragma once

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
    // values joined. A NUL byte or a CR inside a line becomes a blank.
    std::vector<std::string> Properties;
    bool Ended = false;  // an END:VCARD closed it
    // Lines of those properties left out as not well formed
    // (VCardLine::IsWellFormed): the parser would read on past their end.
    size_t Malformed = 0;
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
// of the outer one and gives no contact of its own.
class VCardSplitter {
public:
    explicit VCardSplitter(std::string_view text);
    // The next vCard; false when there are no more.
    bool Next(VCardText& card);

private:
    std::string_view NextLine();
    bool NextIsFolded() const;

    std::string_view text_;
    size_t line_ = 0;  // of the last line taken
};

}  // namespace talvani
