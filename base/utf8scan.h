#pragma once

#include <cstdint>
#include <string_view>

namespace talvani {

// Streaming UTF-8 validation: feed the bytes of a text piece by piece,
// starting from Utf8Accept; the text is valid UTF-8 when the state after
// the last piece is Utf8Accept. Any invalid byte leads to Utf8Reject,
// which no later byte leaves.
enum Utf8State : uint8_t {
    Utf8Accept,
    Utf8Reject,
    Utf8Need1,       // one continuation byte to go
    Utf8Need2,       // two to go
    Utf8Need3,       // three to go
    Utf8AfterE0,     // next must be A0..BF (no overlong forms)
    Utf8AfterED,     // next must be 80..9F (no surrogates)
    Utf8AfterF0,     // next must be 90..BF (no overlong forms)
    Utf8AfterF4,     // next must be 80..8F (nothing past U+10FFFF)
};

Utf8State Utf8Scan(Utf8State state, std::string_view bytes);

}  // namespace talvani
