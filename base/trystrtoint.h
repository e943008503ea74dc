#pragma once

#include <cstdint>
#include <string_view>

namespace talvani {

// The program's one string-to-integer conversion: leading blanks, then
// either an optional sign and decimal digits, or "$", "x" or "0x" and
// hexadecimal digits; nothing after the digits; the value must fit 32 bits.
// Returns false where the text does not convert. Plain C++, for the tools
// that do without Qt.
bool TryStrToInt(std::string_view text, int32_t& value);

}  // namespace talvani
