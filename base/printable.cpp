#include "base/printable.h"

#include "base/utf8scan.h"

namespace talvani {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the valid UTF-8 character that starts bytes; 0 when none does.
size_t CharacterLength(std::string_view bytes) {
    Utf8State state = Utf8Accept;
    for (size_t i = 0; i < bytes.size() && i < 4; ++i) {
        state = Utf8Scan(state, bytes.substr(i, 1));
        if (state == Utf8Accept)
            return i + 1;
        if (state == Utf8Reject)
            return 0;
    }
    return 0;
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        size_t length = 1;
        if (byte < 0x20) {
            // U+2400 + byte: E2 90 80..9F.
            shown += "\xE2\x90";
            shown += static_cast<char>(0x80 + byte);
        } else if (byte == 0x7F) {
            shown += "\xE2\x90\xA1";
        } else if ((length = CharacterLength(bytes)) == 0) {
            shown += Replacement;
            length = 1;
        } else if (byte == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0) {
            // A C1 control, U+0080..U+009F: CSI and OSC to a terminal that takes them in UTF-8.
            shown += Replacement;
        } else {
            shown.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return shown;
}

}  // namespace talvani
