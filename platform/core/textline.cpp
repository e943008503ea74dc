#include "platform/core/textline.h"

#include <QStringDecoder>

namespace talvani {

QString TextLine::Decode(std::string_view bytes, bool utf8) {
    if (utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Opening the converter costs more than most lines; keep one.
    thread_local QStringDecoder windows1253("windows-1253", QStringConverter::Flag::Stateless);
    return windows1253(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString TextLine::TextOfBytes(size_t pos, size_t count) const {
    return Decode(Bytes(pos, count), IsUtf8());
}

QString TextLine::Text(size_t pos, size_t maxChars) const {
    const bool utf8 = IsUtf8();
    return Decode(line_->TextBytes(pos, maxChars, utf8), utf8);
}

}  // namespace talvani
