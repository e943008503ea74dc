#pragma once

#include "formats/namedaylines.h"
#include "platform/core/textline.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvani {

// The fields of a line of the name-day file (positions in
// formats/namedaylines.h) as the program shows them.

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
