#pragma once

#include <cstddef>
#include <string_view>

namespace talvani {

// The lines the login start writes for the notice must each take one line
// of its lists, yet it has no display to measure a font on. So widths are
// estimated here from above, once, for the lists as the window lays them
// out: 393 pixels wide less a pixel of margin each side, in a bold sans
// face 24 pixels high (Verdana, or DejaVu Sans in its place).
inline constexpr int NoticeLineWidth = 391;

// The width in pixels, from above, of utf8 in a list of the notice, by
// the kind of each character.
int NoticeTextWidth(std::string_view utf8);

inline bool FitsNoticeLine(std::string_view utf8) {
    return NoticeTextWidth(utf8) <= NoticeLineWidth;
}

// The longest start of utf8 that fits in width pixels; a mark stays with
// the letter it goes on.
std::string_view NoticeTextPrefix(std::string_view utf8, int width);

}  // namespace talvani
