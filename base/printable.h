#pragma once

#include <string>
#include <string_view>

namespace talvani {

// Bytes from a file, or a file's name, as a message may show them: valid
// UTF-8 as it is, each control character as its Unicode picture (ESC as
// U+241B, NUL as U+2400, DEL as U+2421), and each eight-bit control
// (U+0080 to U+009F) and each byte that is not part of valid UTF-8 as
// U+FFFD, so that nothing read can steer the terminal or cut the message
// short.
std::string PrintableText(std::string_view bytes);

}  // namespace talvani
