#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace talvani {

// Our messages in the user's language: the English source text looked up
// in the catalogue of the text domain "talvani", or the text itself where
// the catalogue lacks it or the locale is C. Names of options and commands
// stay as they are; the texts the notice shows by design never come here.
const char* Tr(const char* english);
// The same for a text with a number in it, by the language's plural rule.
const char* TrPlural(const char* singular, const char* plural, unsigned long count);

// Marks a text for the catalogue where it is defined, for Tr where it is
// shown.
constexpr const char* TrLater(const char* english) {
    return english;
}

// Binds the domain, once as a program starts, to the catalogues of its own
// installation, or of the build it runs from, and takes the language and
// the character set from the environment. Numbers and dates keep the C
// locale's rules: the program writes those in its own fixed shapes.
void BindTranslations();

// A translated format filled in with texts as printf would: each %s takes
// the next text, %2$s the second, as a catalogue may reorder them, and %%
// is a %. Texts go in whole, NUL bytes and all; numbers are given as text.
// The catalogue's test checks that each translation takes the same texts.
std::string FormattedTexts(std::string_view format, std::initializer_list<std::string_view> texts);

template <typename... Texts>
std::string Formatted(std::string_view format, const Texts&... texts) {
    return FormattedTexts(format, {std::string_view(texts)...});
}

}  // namespace talvani
