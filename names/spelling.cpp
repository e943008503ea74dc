#include "names/spelling.h"

#include "names/soundkey.h"
#include "platform/core/utf8scan.h"

#include <stdexcept>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace {

std::unique_ptr<icu::Transliterator> Transliterator(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !transliterator)
        throw std::runtime_error(std::string("ICU has no transliteration ") + id + ": " + u_errorName(status));
    return transliterator;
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
      // names in Latin letters; it marks η and ω, which the first step
      // takes off again.
      greekToLatin_(Transliterator("Greek-Latin/UNGEGN; NFD; [:Nonspacing Mark:] Remove; NFC; Lower")) {}

Spelling::~Spelling() = default;

std::string Spelling::Folded(std::string_view utf8) const {
    if (Utf8Scan(Utf8Accept, utf8) != Utf8Accept)
        return {};
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    withoutAccents_->transliterate(text);
    return Utf8(text.foldCase().trim());
}

std::string Spelling::SoundKeyOf(std::string_view folded) const {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(folded.data(), static_cast<int32_t>(folded.size())));
    greekToLatin_->transliterate(text);
    return SoundKey(Utf8(text));
}
