#include "base/translate.h"

#include "base/installation.h"

#include <clocale>
#include <cstdarg>
#include <libintl.h>
#include <vector>

namespace talvani {

namespace {

constexpr char Domain[] = "talvani";

}  // namespace

const char* Tr(const char* english) {
    return dgettext(Domain, english);
}

const char* TrPlural(const char* singular, const char* plural, unsigned long count) {
    return dngettext(Domain, singular, plural, count);
}

void BindTranslations() {
    std::setlocale(LC_MESSAGES, "");
    // The catalogue's own texts come out as UTF-8 whatever the locale's
    // character set; the system's messages, such as strerror's, follow
    // this one.
    std::setlocale(LC_CTYPE, "");
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        bindtextdomain(Domain, LocaleFolderOf(program).c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
}

namespace detail {

std::string FormattedArguments(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    va_copy(again, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    // A catalogue's broken format shows as written rather than as nothing.
    std::string text = size < 0 ? format : "";
    if (size > 0) {
        std::vector<char> buffer(static_cast<size_t>(size) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<size_t>(size));
    }
    va_end(again);
    return text;
}

}  // namespace detail

}  // namespace talvani
