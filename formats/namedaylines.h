#pragma once

#include "base/fileerror.h"
#include "base/utf8scan.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace talvani {

// The one reading of the name-day file's lines, for the notice and every
// tool alike, so that no program sees a day another does not.

// Where a line keeps its fields: byte positions, counted from 1, in the
// line as it stands (nothing trimmed).
inline constexpr size_t MonthPos = 1;
inline constexpr size_t DayPos = 3;
inline constexpr size_t FieldBytes = 2;
inline constexpr size_t TextPos = 5;
// Of each entry's text at most this many characters are shown.
inline constexpr size_t MaxEntryChars = 255;
inline constexpr size_t MaxBytesPerChar = 4;

// The bytes of a line a reader keeps to have `chars` characters of its text.
constexpr size_t KeptBytes(size_t chars) {
    return TextPos - 1 + chars * MaxBytesPerChar;
}

// One line as the reader hands it out: its first bytes (as many as the
// reader keeps, line ending and carriage returns removed), whether it is
// blank and whether the whole of it is valid UTF-8. A valid UTF-8 line is
// read as UTF-8, any other as Windows-1253.
class NameDayFileLine {
public:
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
    // The bytes from position pos on that hold at most maxChars characters,
    // never splitting one: UTF-8 characters in a UTF-8 line (utf8 is
    // IsUtf8(), which the caller has at hand), else bytes.
    std::string_view TextBytes(size_t pos, size_t maxChars, bool utf8) const;

private:
    friend class NameDayLineReader;

    std::string_view head_;
    bool truncated_ = false;             // bytes followed beyond head_
    bool tailNonBlank_ = false;          // one of them above 0x20
    Utf8State wholeState_ = Utf8Accept;  // of head_ and tail, when truncated_
};

// The month and day of a line that is not blank.
struct LineDate {
    int32_t Month = 0;
    int32_t Day = 0;
    // The first field that does not convert, MonthPos or DayPos; 0 when
    // both do. The reading stops at it.
    size_t BadField = 0;
};

// The month or day field at pos converted by the program's integer
// conversion (base/trystrtoint.h); false when it does not convert.
bool ConvertField(const NameDayFileLine& line, size_t pos, int32_t& value);

LineDate DateOfSlowly(const NameDayFileLine& line);

// Four plain digits are nearly every date and need not go through the full
// conversion.
inline LineDate DateOf(const NameDayFileLine& line) {
    const std::string_view d = line.Bytes(MonthPos, 2 * FieldBytes);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (d.size() == 4 && digit(d[0]) && digit(d[1]) && digit(d[2]) && digit(d[3]))
        return {(d[0] - '0') * 10 + (d[1] - '0'), (d[2] - '0') * 10 + (d[3] - '0'), 0};
    return DateOfSlowly(line);
}

// The name-day file cannot be opened or read, worded as
// "FILE: error: cannot be read: why".
class NameDayFileError : public FileError {
public:
    NameDayFileError(const std::string& fileName, int systemError);
    // The errno value; 0 when the file is there but is no regular file
    // (a FIFO, a device, a socket).
    int SystemError() const { return systemError_; }

private:
    int systemError_;
};

// Reads the text line by line. A line ends at LF or CR LF; any other CR is
// dropped and the line goes on; a last line without an ending counts; a
// Ctrl-Z where a line would begin ends the text. Memory stays the same
// whatever the length of a line: of each line only the first keepBytes
// bytes are kept.
class NameDayLineReader {
public:
    static constexpr size_t DefaultBufferSize = size_t{256} * 1024;

    // Opens the file, its name's bytes as the system takes them. Only a
    // regular file (a link judged by its target) is read, and it is opened
    // without waiting. Raises NameDayFileError when it cannot be opened or
    // read.
    NameDayLineReader(const std::string& fileName, size_t keepBytes,
                      size_t bufferSize = DefaultBufferSize);
    // Reads bytes held in memory; they must outlive the reader.
    NameDayLineReader(std::string_view bytes, size_t keepBytes);
    ~NameDayLineReader();
    NameDayLineReader(const NameDayLineReader&) = delete;
    NameDayLineReader& operator=(const NameDayLineReader&) = delete;

    // The text has ended: end of file, or a Ctrl-Z where a line begins.
    bool Eof() {
        if (pos_ < end_)
            return data_[pos_] == CtrlZ;
        return EofAfterFill();
    }
    // The next line; it stays valid until the next call. Called once the
    // text has ended, it hands out the line that begins with the Ctrl-Z,
    // or an empty line at the end of the file.
    const NameDayFileLine& ReadLine();
    // The line ReadLine handed out last.
    const NameDayFileLine& Line() const { return line_; }
    // How many bytes of the input the lines so far took, their endings
    // included: where the next line begins.
    uint64_t Offset() const { return base_ + pos_; }

private:
    static constexpr char CtrlZ = 0x1A;

    bool EofAfterFill();
    bool Fill();
    void Keep(std::string_view bytes);
    void KeepWithoutCR(std::string_view bytes);

    std::string fileName_;
    int fd_ = -1;
    size_t keepBytes_;
    size_t bufferSize_ = 0;
    std::unique_ptr<char[]> buffer_;
    const char* data_ = nullptr;  // the buffer, or the bytes read from memory
    size_t pos_ = 0;
    size_t end_ = 0;
    uint64_t base_ = 0;  // the input's bytes moved out of the buffer
    bool endOfFile_ = false;
    std::string kept_;
    NameDayFileLine line_;
};

// Where the reading stopped: a month or day field that does not convert.
struct FieldStop {
    size_t Number = 0;  // the line's, from 1; 0 when the text was read to its end
    size_t Field = 0;   // MonthPos or DayPos
    const NameDayFileLine* Line = nullptr;  // valid until the reader reads on
    explicit operator bool() const { return Number != 0; }
    std::string_view Bytes() const { return Line->Bytes(Field, FieldBytes); }
};

// Reads the entries as the notice does: visit(number, line, date) for
// every line that is not blank, numbered from 1 as the file counts them, in file order, until the text ends or a field does
// not convert. The lines before that stop stay visited.
template <typename Visit>
FieldStop ReadEntries(NameDayLineReader& lines, Visit&& visit) {
    size_t number = 0;
    while (!lines.Eof()) {
        const NameDayFileLine& line = lines.ReadLine();
        ++number;
        if (line.IsBlank())
            continue;
        const LineDate date = DateOf(line);
        if (date.BadField != 0)
            return {number, date.BadField, &line};
        visit(number, line, date);
    }
    return {};
}

}  // namespace talvani
