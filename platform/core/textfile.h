#pragma once

#include "formats/namedaylines.h"
#include "platform/core/errors.h"
#include "platform/core/textline.h"

#include <QByteArray>
#include <QString>

namespace talvani {

// The name-day file's lines, read by formats/namedaylines.h, with the
// errors the program reports: EInOutError when the file cannot be opened
// or read.
class TextFile {
public:
    static constexpr size_t DefaultBufferSize = NameDayLineReader::DefaultBufferSize;

    TextFile(const QString& fileName, size_t keepBytes, size_t bufferSize = DefaultBufferSize);
    // The same for a name as the system takes it: bytes, not always UTF-8.
    TextFile(const QByteArray& path, size_t keepBytes, size_t bufferSize = DefaultBufferSize);

    // The text has ended: end of file, or a Ctrl-Z where a line begins.
    bool Eof() {
        try {
            return reader_.Eof();
        } catch (const NameDayFileError& e) {
            throw InOutErrorOf(e);
        }
    }
    // The next line; it stays valid until the next call. Called once the
    // text has ended, it hands out the line that begins with the Ctrl-Z,
    // or an empty line at the end of the file.
    const TextLine& ReadLine() {
        try {
            reader_.ReadLine();
        } catch (const NameDayFileError& e) {
            throw InOutErrorOf(e);
        }
        return line_;
    }
    // The lines themselves, for formats/namedaylines.h's ReadEntries; what
    // it raises goes through InOutErrorOf.
    NameDayLineReader& Lines() { return reader_; }

    // The error the program reports for one of the reader's.
    static EInOutError InOutErrorOf(const NameDayFileError& error);

private:
    NameDayLineReader reader_;
    TextLine line_{reader_.Line()};
};

}  // namespace talvani
