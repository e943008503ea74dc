#pragma once

#include "base/utf8scan.h"

#include <QString>
#include <string_view>

namespace talvani {

// One line of a text file as the reader hands it out: its first bytes
// (as many as the reader was asked to keep, line endings and carriage
// returns removed), whether it is blank and whether it is valid UTF-8.
// A valid UTF-8 line is read as UTF-8, any other as Windows-1253.
class TextLine {
public:
    static constexpr size_t MaxBytesPerChar = 4;

    // Nothing but characters of code 0x20 or below.
    bool IsBlank() const {
        if (tailNonBlank_)
            return false;
        for (const char c : head_)
            if (static_cast<unsigned char>(c) > 0x20)
                return false;
        return true;
    }
    bool IsUtf8() const;

    // The bytes at 1-based positions pos .. pos+count-1, as far as kept.
    std::string_view Bytes(size_t pos, size_t count) const {
        if (pos < 1 || pos > head_.size())
            return {};
        return head_.substr(pos - 1, count);
    }
    // Those bytes as text.
    QString TextOfBytes(size_t pos, size_t count) const;
    // The text from byte position pos on, at most maxChars characters,
    // never splitting one.
    QString Text(size_t pos, size_t maxChars) const;

private:
    friend class TextFile;

    static QString Decode(std::string_view bytes, bool utf8);

    std::string_view head_;
    bool truncated_ = false;       // bytes followed beyond head_
    bool tailNonBlank_ = false;    // one of them above 0x20
    Utf8State wholeState_ = Utf8Accept;  // of head_ and tail, when truncated_
};

}  // namespace talvani
