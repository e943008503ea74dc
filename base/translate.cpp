#include "base/translate.h"

#include "base/installation.h"

#include <clocale>
#include <libintl.h>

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

std::string FormattedTexts(std::string_view format, std::initializer_list<std::string_view> texts) {
    std::string text;
    size_t next = 0;
    for (size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%' || at + 1 == format.size()) {
            text += format[at];
            continue;
        }
        if (format[at + 1] == '%') {
            text += '%';
            ++at;
            continue;
        }
        // %s, or %N$s; anything else is left as written.
        size_t end = at + 1;
        size_t position = 0;
        while (end < format.size() && format[end] >= '0' && format[end] <= '9' && position < texts.size() + 1)
            position = position * 10 + static_cast<size_t>(format[end++] - '0');
        const bool positional = end > at + 1 && end + 1 < format.size() && format[end] == '$' && format[end + 1] == 's';
        const bool sequential = end == at + 1 && format[end] == 's';
        const size_t index = positional ? position - 1 : next;
        if ((!positional && !sequential) || (positional && position == 0) || index >= texts.size()) {
            text += format[at];
            continue;
        }
        text += texts.begin()[index];
        next = index + 1;
        at = positional ? end + 1 : end;
    }
    return text;
}

}  // namespace talvani
