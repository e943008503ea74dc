#include "contacts/vcardcharset.h"

#include "contacts/gobjectptr.h"
#include "contacts/vcardline.h"

#include <glib.h>

namespace talvani {

bool ConvertCharset(std::string& line) {
    const VCardLine property(line);
    const std::string charset(property.Param("CHARSET"));
    if (charset.empty() || SameWord(charset, "UTF-8") || property.IsQuotedPrintable())
        return true;
    const std::string_view value = property.Value();
    gsize written = 0;
    const GCharPtr converted(g_convert(value.data(), static_cast<gssize>(value.size()), "UTF-8", charset.c_str(),
                                       nullptr, &written, nullptr));
    const bool ok = converted != nullptr;
    line = property.With("CHARSET", ok ? std::string_view(converted.get(), written) : value);
    return ok;
}

}  // namespace talvani
