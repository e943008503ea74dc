#include "contacts/contactname.h"

#include "contacts/readlimits.h"

namespace talvani {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length in bytes of the character at the start of text when it is one
// to show as a blank, else 0.
size_t BlankLength(std::string_view text) {
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte <= 0x20 || byte == 0x7F)
        return 1;
    if (byte == 0xC2 && text.size() > 1 && static_cast<unsigned char>(text[1]) <= 0xA0)
        return 2;  // C1 controls and U+00A0
    if (byte == 0xE2 && text.substr(0, 2) == "\xE2\x80" && text.size() > 2 &&
        (text[2] == '\xA8' || text[2] == '\xA9'))
        return 3;  // U+2028, U+2029
    return 0;
}

}  // namespace

CleanName::CleanName(std::string_view utf8) {
    bool blank = false;
    while (!utf8.empty()) {
        if (const size_t length = BlankLength(utf8)) {
            blank = true;
            utf8.remove_prefix(length);
            continue;
        }
        if (blank && !Text.empty()) {
            if (Chars < MaxNameChars)
                Text += ' ';
            ++Chars;
        }
        blank = false;
        size_t length = 1;
        while (length < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[length])))
            ++length;
        if (Chars < MaxNameChars)
            Text.append(utf8.substr(0, length));
        ++Chars;
        utf8.remove_prefix(length);
    }
    // A cut just after a blank leaves it at the end.
    if (!Text.empty() && Text.back() == ' ')
        Text.pop_back();
}

bool CleanName::WasCut() const {
    return Chars > MaxNameChars;
}

std::string_view FirstWord(std::string_view cleanName) {
    return cleanName.substr(0, cleanName.find(' '));
}

}  // namespace talvani
