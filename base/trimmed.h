#pragma once

#include <string_view>

namespace talvani {

// The blanks around a field of the program's text files.
inline constexpr std::string_view FieldBlanks = " \t";

// The text without the blanks at either end; empty when it is all blanks.
std::string_view Trimmed(std::string_view text, std::string_view blanks = FieldBlanks);

}  // namespace talvani
