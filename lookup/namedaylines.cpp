#include "lookup/namedaylines.h"

#include "lookup/entryfields.h"
#include "platform/core/textfile.h"

namespace talvani {

namespace {

// One character more than the program keeps, so that a cut shows.
constexpr size_t KeepBytes = KeptBytes(MaxEntryChars + 1);

constexpr std::string_view CtrlZ = "\x1a";

bool HasBytesFrom(const TextLine& line, size_t pos) {
    return !line.Bytes(pos, 1).empty();
}

bool StartsWithCtrlZ(const TextLine& line) {
    return line.Bytes(1, 1) == CtrlZ;
}

// Reads on past the end of the text; at the end of the file the reader
// hands out an empty line, at a Ctrl-Z the line that begins with it.
bool AnyLineLeftHoldsBytes(TextFile& file) {
    for (;;) {
        if (file.Eof())
            return StartsWithCtrlZ(file.ReadLine());
        if (HasBytesFrom(file.ReadLine(), 1))
            return true;
    }
}

}  // namespace

bool EntryIsCut(const TextLine& line) {
    return line.Text(TextPos, MaxEntryChars + 1).size() > EntryText(line).size();
}

NameDayFileEnd WalkNameDayFile(const QByteArray& path, const LineVisitor& visit) {
    TextFile file(path, KeepBytes);
    size_t number = 0;
    while (!file.Eof())
        visit(++number, file.ReadLine());

    // The line after the text tells a Ctrl-Z from the end of the file.
    NameDayFileEnd end;
    const TextLine& next = file.ReadLine();
    if (StartsWithCtrlZ(next)) {
        end.CtrlZLine = number + 1;
        end.BytesAfterCtrlZ = HasBytesFrom(next, 2) || AnyLineLeftHoldsBytes(file);
    }
    return end;
}

}  // namespace talvani
