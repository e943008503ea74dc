#pragma once

#include "lookup/entryfields.h"
#include "platform/core/textline.h"

#include <QByteArray>
#include <functional>

namespace talvani {

// The name-day file line by line, read exactly as ReadNameDays reads it,
// for tools that look at every line rather than at two days; the fields of
// each line are read with lookup/entryfields.h.

// The entry has more characters than the program shows.
bool EntryIsCut(const TextLine& line);

// How the text of the file ended.
struct NameDayFileEnd {
    size_t CtrlZLine = 0;          // the line whose Ctrl-Z ended the text; 0 at end of file
    bool BytesAfterCtrlZ = false;  // more than line endings came after that Ctrl-Z
};

using LineVisitor = std::function<void(size_t number, const TextLine& line)>;

// Hands every line of the text to visit, blank ones too, numbered from 1.
// Each line keeps enough bytes for the functions above. The path is the
// name's bytes, as the system takes it. Raises EInOutError when the file
// cannot be read.
NameDayFileEnd WalkNameDayFile(const QByteArray& path, const LineVisitor& visit);

}  // namespace talvani
