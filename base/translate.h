#pragma once

#include <cstdio>
#include <string>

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

namespace detail {
std::string FormattedArguments(const char* format, ...);
inline const char* Argument(const std::string& text) {
    return text.c_str();
}
inline const char* Argument(const char* text) {
    return text;
}
}  // namespace detail

// A translated printf format filled in with texts, each a %s, which a
// catalogue may reorder as %2$s; numbers are given as text. The
// catalogue's test checks that each translation takes the same arguments.
template <typename... Texts>
std::string Formatted(const char* format, const Texts&... texts) {
    return detail::FormattedArguments(format, detail::Argument(texts)...);
}

}  // namespace talvani
