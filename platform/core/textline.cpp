#include "platform/core/textline.h"

#include <QStringDecoder>

namespace talvani {

bool TextLine::IsUtf8() const {
    if (truncated_)
        return wholeState_ == Utf8Accept;
    return Utf8Scan(Utf8Accept, head_) == Utf8Accept;
}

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
    const QString text = Decode(Bytes(pos, maxChars * (utf8 ? MaxBytesPerChar : 1)), utf8);
    // Count characters, not UTF-16 units: a surrogate pair is one.
    qsizetype units = 0;
    for (size_t chars = 0; chars < maxChars && units < text.size(); ++chars)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return text.left(units);
}

}  // namespace talvani
