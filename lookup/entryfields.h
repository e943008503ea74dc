#pragma once

#include "platform/core/textline.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace talvani {

// Where a line of the name-day file keeps its fields: byte positions,
// counted from 1, and how much of its text is shown.
inline constexpr size_t MonthPos = 1;
inline constexpr size_t DayPos = 3;
inline constexpr size_t FieldBytes = 2;
inline constexpr size_t TextPos = 5;
// Of each entry's text at most this many characters are shown.
inline constexpr int MaxEntryChars = 255;

// The bytes of a line a reader keeps to have `chars` characters of its text.
constexpr size_t KeptBytes(int chars) {
    return TextPos - 1 + static_cast<size_t>(chars) * TextLine::MaxBytesPerChar;
}

// The month or day field of a line.
struct DateField {
    QString Text;                  // the field's bytes as text, as an error names them
    std::optional<int32_t> Value;  // empty when the field is not a number
};

DateField MonthField(const TextLine& line);
DateField DayField(const TextLine& line);
// The text the program shows for the entry: at most MaxEntryChars characters.
QString EntryText(const TextLine& line);

}  // namespace talvani
