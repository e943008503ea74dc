#pragma once

#include "tools/check/findings.h"
#include "platform/core/textline.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvani {

// Checks of one line of the name-day file; each gives a finding or nothing.

// A date that never comes, or 29 February.
std::optional<Finding> CheckDate(size_t number, int32_t month, int32_t day);
// Control bytes in a line the program skips as blank: any byte below 0x20
// but the tab (carriage returns are gone by then). Such a line is often
// damage, or an entry that lost its text. Only the bytes the walk keeps
// are looked at, over a thousand; a blank line is seldom longer.
std::optional<Finding> CheckBlankLine(size_t number, std::string_view bytes);
// A UTF-8 byte-order mark, which the program reads as part of the month.
std::optional<Finding> CheckByteOrderMark(size_t number, std::string_view bytes);
// An entry longer than the program shows.
std::optional<Finding> CheckLength(size_t number, const TextLine& line);
// A line the program reads as Windows-1253.
std::optional<Finding> CheckEncoding(size_t number, const TextLine& line);

}  // namespace talvani
