#include "platform/core/strtoint.h"

#include "platform/core/errors.h"

namespace talvani {

int32_t StrToInt(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    int32_t value = 0;
    if (!TryStrToInt(std::string_view(utf8.constData(), utf8.size()), value))
        throw EConvertError::NotAnInteger(text);
    return value;
}

}  // namespace talvani
