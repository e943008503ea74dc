#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Transliterator;
U_NAMESPACE_END

namespace talvani {

// The two ways a name is compared, both through ICU: as written, without
// case or accents (Κατερίνα, ΚΑΤΕΡΙΝΑ and κατερινα are one), and as it
// sounds, through its Latin letters (Γιώργος, Giorgos and Yiorgos are one).
class Spelling {
public:
    // Raises std::runtime_error when ICU lacks the transliterations.
    Spelling();
    ~Spelling();
    Spelling(const Spelling&) = delete;
    Spelling& operator=(const Spelling&) = delete;

    // Without accents, case folded (final sigma too), blanks at either end
    // dropped. Empty for text that is not UTF-8.
    std::string Folded(std::string_view utf8) const;
    // The sound key (names/soundkey.h) of a folded form, its Greek letters
    // taken into Latin first; empty when it holds other letters or signs.
    std::string SoundKeyOf(std::string_view folded) const;
    // The keys by look (names/soundkey.h) of a folded form typed in Latin
    // letters; none for any other, and where its key by sound is the only.
    std::vector<std::string> LookKeysOf(std::string_view folded) const;

private:
    std::unique_ptr<icu::Transliterator> withoutAccents_;
    std::unique_ptr<icu::Transliterator> greekToLatin_;
};

}  // namespace talvani
