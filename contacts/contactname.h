#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvani {

// A name made fit for one line of the notice and of the contact cache.
struct CleanName {
    // Line breaks, tabs and other control characters, the no-break space
    // and the line and paragraph separators become blanks; runs of blanks
    // one, none at either end. Cut to MaxNameChars characters.
    std::string Text;
    // Its length in characters before the cut.
    size_t Chars = 0;

    // utf8 must be valid UTF-8.
    explicit CleanName(std::string_view utf8);
    bool WasCut() const;
};

// The first word of a clean name: up to its first blank.
std::string_view FirstWord(std::string_view cleanName);

}  // namespace talvani
