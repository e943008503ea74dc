#pragma once

#include <string_view>

namespace talvani {

// The feast of a name-day line: the text inside its parentheses, without
// the blanks at either end; to the line's end where the ")" is missing;
// empty without a "(".
std::string_view FeastOf(std::string_view line);

}  // namespace talvani
