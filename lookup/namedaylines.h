#pragma once

#include "textline.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// The name-day file line by line, read exactly as ReadNameDays reads it,
// for tools that look at every line rather than at two days.

// The month or day field of a line.
struct DateField {
    QString Text;                  // the field's bytes as text, as an error names them
    std::optional<int32_t> Value;  // empty when the field is not a number
};

DateField MonthField(const TextLine& line);
DateField DayField(const TextLine& line);
// The text the program shows for the entry: at most MaxEntryChars characters.
QString EntryText(const TextLine& line);
// The entry has more characters than the program shows.
bool EntryIsCut(const TextLine& line);

// How the text of the file ended.
struct NameDayFileEnd {
    size_t CtrlZLine = 0;          // the line whose Ctrl-Z ended the text; 0 at end of file
    bool BytesAfterCtrlZ = false;  // more than line endings came after that Ctrl-Z
};

using LineVisitor = std::function<void(size_t number, const TextLine& line)>;

// Hands every line of the text to visit, blank ones too, numbered from 1.
// Each line keeps enough bytes for the functions above. Raises EInOutError
// when the file cannot be read.
NameDayFileEnd WalkNameDayFile(const QString& fileName, const LineVisitor& visit);
