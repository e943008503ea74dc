#pragma once

#include <string>

namespace talvani {

// text written times over, for the tests of long inputs.
inline std::string Repeated(const std::string& text, size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

}  // namespace talvani
