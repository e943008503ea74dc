#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace talvani {

// Fewer letters than this would find half the calendar.
inline constexpr size_t MinQueryChars = 3;
// No name, nor a name and surname, comes near this; longer text is not
// looked at.
inline constexpr size_t MaxQueryChars = 100;

// What the desktop's search typed, as one text to match: the terms joined
// by blanks, without blanks at either end. None for fewer than
// MinQueryChars or more than MaxQueryChars characters, and for text that
// is not UTF-8.
std::optional<std::string> QueryOf(const std::vector<std::string>& terms);

}  // namespace talvani
