// Checks the integer conversion against a plain reading of the same rules.
#include "platform/core/errors.h"
#include "platform/core/strtoint.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

using namespace talvani;

namespace {

bool AllOf(std::string_view s, bool (*pred)(char)) {
    for (char c : s)
        if (!pred(c))
            return false;
    return !s.empty();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::optional<int32_t> Plain(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    int base = 10;
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    } else if (s.starts_with('$') || s.starts_with('x')) {
        base = 16;
        s.remove_prefix(1);
    } else if (s.starts_with("0x")) {
        base = 16;
        s.remove_prefix(2);
    }
    if (!AllOf(s, base == 10 ? IsDigit : IsHexDigit))
        return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (err != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    if (magnitude > (uint64_t{1} << 32))
        return std::nullopt;
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int32_t value = 0;
    const bool converted = TryStrToInt(text, value);
    const std::optional<int32_t> plain = Plain(text);
    if (converted != plain.has_value() || (converted && value != *plain))
        std::abort();

    // The raising form agrees on text that is the same in Latin-1 and UTF-8.
    bool raised = false;
    try {
        if (StrToInt(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))) != value)
            std::abort();
    } catch (const EConvertError&) {
        raised = true;
    }
    if (raised == converted)
        std::abort();
    return 0;
}
