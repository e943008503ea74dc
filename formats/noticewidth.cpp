#include "formats/noticewidth.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace talvani {

namespace {

// Pixels of one character: above the average of its kind in the face
// (capitals 18, small letters 15 in Latin and 16 in Greek, digits 17, a
// blank 8, a comma 9), for the wider
// letters of a name; a whole height for a symbol, or for a letter that
// another face may have to draw.
int CharWidth(UChar32 c) {
    switch (u_charType(c)) {
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_FORMAT_CHAR:
        return 0;
    case U_SPACE_SEPARATOR:
        return 9;
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
        return c < 0x80 ? 10 : 26;
    case U_DECIMAL_DIGIT_NUMBER:
        return c < 0x80 ? 17 : 26;
    case U_LOWERCASE_LETTER:
        return c < 0x80 ? 16 : c < 0x0530 ? 17 : 26;
    case U_UPPERCASE_LETTER:
    case U_TITLECASE_LETTER:
        return c < 0x0530 ? 21 : 26;
    default:
        return 26;
    }
}

}  // namespace

int NoticeTextWidth(std::string_view utf8) {
    int width = 0;
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(utf8.data(), i, length, c);
        width += CharWidth(c < 0 ? 0xFFFD : c);
    }
    return width;
}

std::string_view NoticeTextPrefix(std::string_view utf8, int width) {
    int used = 0;
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t end = 0;
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(utf8.data(), i, length, c);
        used += CharWidth(c < 0 ? 0xFFFD : c);
        if (used > width)
            break;
        end = i;
    }
    return utf8.substr(0, static_cast<size_t>(end));
}

}  // namespace talvani
