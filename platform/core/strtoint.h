#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

// The program's one string-to-integer conversion: leading blanks, then
// either an optional sign and decimal digits, or "$", "x" or "0x" and
// hexadecimal digits; nothing after the digits; the value must fit 32 bits.
// Returns false where the text does not convert.
bool TryStrToInt(std::string_view text, int32_t& value);

// The same, raising EConvertError naming the text.
int32_t StrToInt(const QString& text);
