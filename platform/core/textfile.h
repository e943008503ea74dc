#pragma once

#include "platform/core/textline.h"

#include <QString>
#include <string>
#include <memory>

namespace talvani {

// Reads a text file line by line. A line ends at LF or CR LF; any other CR
// is dropped and the line goes on; a last line without an ending counts;
// a Ctrl-Z where a line would begin ends the text. Memory stays the same
// whatever the length of a line: of each line only the first keepBytes
// bytes are kept.
class TextFile {
public:
    static constexpr size_t DefaultBufferSize = size_t{256} * 1024;

    // Opens the file for reading; raises EInOutError when it cannot.
    TextFile(const QString& fileName, size_t keepBytes, size_t bufferSize = DefaultBufferSize);
    // The same for a name as the system takes it: bytes, not always UTF-8.
    TextFile(const QByteArray& path, size_t keepBytes, size_t bufferSize = DefaultBufferSize);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // The text has ended: end of file, or a Ctrl-Z where a line begins.
    bool Eof() {
        if (pos_ < end_)
            return buffer_[pos_] == CtrlZ;
        return EofAfterFill();
    }
    // The next line; it stays valid until the next call. Called once the
    // text has ended, it hands out the line that begins with the Ctrl-Z,
    // or an empty line at the end of the file.
    const TextLine& ReadLine();

private:
    static constexpr char CtrlZ = 0x1A;

    bool EofAfterFill();
    bool Fill();
    void Keep(std::string_view bytes);
    void KeepWithoutCR(std::string_view bytes);

    int fd_ = -1;
    size_t keepBytes_;
    size_t bufferSize_;
    std::unique_ptr<char[]> buffer_;
    size_t pos_ = 0;
    size_t end_ = 0;
    bool endOfFile_ = false;
    std::string kept_;
    TextLine line_;
};

}  // namespace talvani
