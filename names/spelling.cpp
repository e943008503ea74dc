#include "names/spelling.h"

#include "names/soundkey.h"
#include "base/utf8scan.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace talvani {

namespace {

// ICU counts in 32 bits; no name comes near that.
constexpr size_t MaxIcuBytes = std::numeric_limits<int32_t>::max();

std::unique_ptr<icu::Transliterator> Transliterator(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !transliterator)
        throw std::runtime_error(std::string("ICU has no transliteration ") + id + ": " + u_errorName(status));
    return transliterator;
}

icu::UnicodeString Unicode(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

Spelling::Spelling()
    : withoutAccents_(Transliterator("NFD; [:Nonspacing Mark:] Remove; NFC")),
      // UNGEGN writes β as v and ευ as ev or ef, as Greeks spell their
      // names in Latin letters; the marks it puts on η and ω come off
      // again in the steps after it.
      greekToLatin_(Transliterator("Greek-Latin/UNGEGN; NFD; [:Nonspacing Mark:] Remove; NFC; Lower")) {}

Spelling::~Spelling() = default;

std::string Spelling::Folded(std::string_view utf8) const {
    if (utf8.size() > MaxIcuBytes || Utf8Scan(Utf8Accept, utf8) != Utf8Accept)
        return {};
    icu::UnicodeString text = Unicode(utf8);
    withoutAccents_->transliterate(text);
    return Utf8(text.foldCase().trim());
}

std::string Spelling::SoundKeyOf(std::string_view folded) const {
    if (folded.size() > MaxIcuBytes)
        return {};
    icu::UnicodeString text = Unicode(folded);
    greekToLatin_->transliterate(text);
    return SoundKey(Utf8(text));
}

std::vector<std::string> Spelling::LookKeysOf(std::string_view folded) const {
    // Greek letters have one reading; only Latin ones are typed by look.
    const bool latin = std::all_of(folded.begin(), folded.end(), [](char c) { return (c & 0x80) == 0; });
    return latin ? SoundKeysByLook(folded) : std::vector<std::string>();
}

}  // namespace talvani
