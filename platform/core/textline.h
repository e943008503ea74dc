#pragma once

#include "formats/namedaylines.h"

#include <QString>
#include <string_view>

namespace talvani {

// One line of the name-day file as the reader hands it out (see
// formats/namedaylines.h), with its text as Qt strings: a valid UTF-8 line
// is read as UTF-8, any other as Windows-1253.
class TextLine {
public:
    static constexpr size_t MaxBytesPerChar = talvani::MaxBytesPerChar;

    explicit TextLine(const NameDayFileLine& line) : line_(&line) {}

    bool IsBlank() const { return line_->IsBlank(); }
    bool IsUtf8() const { return line_->IsUtf8(); }
    // The bytes at 1-based positions pos .. pos+count-1, as far as kept.
    std::string_view Bytes(size_t pos, size_t count) const { return line_->Bytes(pos, count); }
    // Those bytes as text.
    QString TextOfBytes(size_t pos, size_t count) const;
    // The text from byte position pos on, at most maxChars characters,
    // never splitting one.
    QString Text(size_t pos, size_t maxChars) const;
    const NameDayFileLine& Line() const { return *line_; }

    // The bytes as text, read as UTF-8 or as Windows-1253.
    static QString Decode(std::string_view bytes, bool utf8);

private:
    const NameDayFileLine* line_;
};

}  // namespace talvani
