#include "base/utf8scan.h"

#include <cstring>

namespace talvani {

namespace {

Utf8State StartOf(unsigned char b) {
    if (b < 0x80) return Utf8Accept;
    if (b < 0xC2) return Utf8Reject;
    if (b < 0xE0) return Utf8Need1;
    if (b == 0xE0) return Utf8AfterE0;
    if (b == 0xED) return Utf8AfterED;
    if (b < 0xF0) return Utf8Need2;
    if (b == 0xF0) return Utf8AfterF0;
    if (b < 0xF4) return Utf8Need3;
    if (b == 0xF4) return Utf8AfterF4;
    return Utf8Reject;
}

Utf8State Next(Utf8State state, unsigned char b) {
    auto within = [b](unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    switch (state) {
    case Utf8Accept: return StartOf(b);
    case Utf8Reject: return Utf8Reject;
    case Utf8Need1: return within(0x80, 0xBF) ? Utf8Accept : Utf8Reject;
    case Utf8Need2: return within(0x80, 0xBF) ? Utf8Need1 : Utf8Reject;
    case Utf8Need3: return within(0x80, 0xBF) ? Utf8Need2 : Utf8Reject;
    case Utf8AfterE0: return within(0xA0, 0xBF) ? Utf8Need1 : Utf8Reject;
    case Utf8AfterED: return within(0x80, 0x9F) ? Utf8Need1 : Utf8Reject;
    case Utf8AfterF0: return within(0x90, 0xBF) ? Utf8Need2 : Utf8Reject;
    case Utf8AfterF4: return within(0x80, 0x8F) ? Utf8Need2 : Utf8Reject;
    }
    return Utf8Reject;
}

bool AllAscii8(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

}  // namespace

Utf8State Utf8Scan(Utf8State state, std::string_view bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end && state != Utf8Reject) {
        // Plain ASCII runs are the common case; skip them eight at a time.
        if (state == Utf8Accept) {
            while (end - p >= 8 && AllAscii8(p))
                p += 8;
            if (p == end)
                break;
        }
        state = Next(state, static_cast<unsigned char>(*p++));
    }
    return state;
}

}  // namespace talvani
