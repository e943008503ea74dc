#pragma once

#include <cstddef>
#include <string_view>

namespace talvani {

// The number of letters to insert, delete or change to make one text the
// other (Levenshtein), counted up to `limit`: any distance above it is
// given as limit + 1, which lets a search skip far texts early.
size_t EditDistance(std::string_view a, std::string_view b, size_t limit);

}  // namespace talvani
