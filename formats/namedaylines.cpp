#include "formats/namedaylines.h"

#include "base/trystrtoint.h"
#include "base/translate.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace talvani {

namespace {

// The first LF or CR in [p, end), or end; sixteen bytes at a time where the
// processor has SSE2, as every x86-64 one does.
const char* FindLineBreak(const char* p, const char* end) {
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (mask != 0)
            return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string ErrorText(const std::string& fileName, int systemError) {
    return Formatted(Tr("%s: error: %s"), fileName,
                     Formatted(Tr("cannot be read: %s"),
                               systemError == 0 ? Tr("not a regular file") : std::strerror(systemError)));
}

}  // namespace

bool NameDayFileLine::IsUtf8() const {
    if (truncated_)
        return wholeState_ == Utf8Accept;
    return Utf8Scan(Utf8Accept, head_) == Utf8Accept;
}

std::string_view NameDayFileLine::TextBytes(size_t pos, size_t maxChars, bool utf8) const {
    if (!utf8)
        return Bytes(pos, maxChars);
    const std::string_view text = Bytes(pos, maxChars * MaxBytesPerChar);
    // No more bytes than characters wanted: nothing to count.
    if (text.size() <= maxChars)
        return text;
    // The cut falls before the first byte of the character after the last.
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i]) && chars++ == maxChars)
            return text.substr(0, i);
    }
    return text;
}

bool ConvertField(const NameDayFileLine& line, size_t pos, int32_t& value) {
    return TryStrToInt(line.Bytes(pos, FieldBytes), value);
}

LineDate DateOfSlowly(const NameDayFileLine& line) {
    LineDate date;
    if (!ConvertField(line, MonthPos, date.Month))
        date.BadField = MonthPos;
    else if (!ConvertField(line, DayPos, date.Day))
        date.BadField = DayPos;
    return date;
}

NameDayFileError::NameDayFileError(const std::string& fileName, int systemError)
    : FileError(ErrorText(fileName, systemError)), systemError_(systemError) {}

NameDayLineReader::NameDayLineReader(const std::string& fileName, size_t keepBytes, size_t bufferSize)
    : fileName_(fileName), keepBytes_(keepBytes), bufferSize_(std::max<size_t>(bufferSize, 1)) {
    if (fileName.empty())
        throw NameDayFileError(fileName, ENOENT);
    // Opened without blocking: a FIFO with no writer would hold the start-up
    // for ever. Only a regular file (a link is judged by its target) is text.
    do {
        fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd_ < 0 && errno == EINTR);
    // ENXIO comes only from special files: a socket, a device that is not there.
    if (fd_ < 0)
        throw NameDayFileError(fileName, errno == ENXIO ? 0 : errno);
    struct stat st {};
    const int statError = ::fstat(fd_, &st) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw NameDayFileError(fileName, statError != 0 ? statError : S_ISDIR(st.st_mode) ? EISDIR : 0);
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    // A small file needs no more buffer than its own size.
    if (static_cast<uint64_t>(st.st_size) < bufferSize_)
        bufferSize_ = static_cast<size_t>(st.st_size) + 1;
    buffer_ = std::make_unique_for_overwrite<char[]>(bufferSize_);
    data_ = buffer_.get();
    kept_.reserve(keepBytes_);
}

NameDayLineReader::NameDayLineReader(std::string_view bytes, size_t keepBytes)
    : keepBytes_(keepBytes), bufferSize_(bytes.size()), data_(bytes.data()), end_(bytes.size()),
      endOfFile_(true) {
    kept_.reserve(keepBytes_);
}

NameDayLineReader::~NameDayLineReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Moves what is left to the front and reads more after it.
bool NameDayLineReader::Fill() {
    if (endOfFile_)
        return false;
    if (pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
        end_ -= pos_;
        base_ += pos_;
        pos_ = 0;
    }
    if (end_ == bufferSize_)
        return false;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.get() + end_, bufferSize_ - end_);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        throw NameDayFileError(fileName_, errno);
    if (got == 0) {
        endOfFile_ = true;
        return false;
    }
    end_ += static_cast<size_t>(got);
    return true;
}

bool NameDayLineReader::EofAfterFill() {
    Fill();
    return pos_ == end_ || data_[pos_] == CtrlZ;
}

// Keeps the first keepBytes_ bytes of the line; of the rest only whether
// any is above a blank and whether the whole is valid UTF-8.
void NameDayLineReader::Keep(std::string_view bytes) {
    const size_t take = std::min(keepBytes_ - kept_.size(), bytes.size());
    kept_.append(bytes.substr(0, take));
    const std::string_view rest = bytes.substr(take);
    if (rest.empty())
        return;
    if (!line_.truncated_) {
        line_.truncated_ = true;
        line_.wholeState_ = Utf8Scan(Utf8Accept, kept_);
    }
    line_.wholeState_ = Utf8Scan(line_.wholeState_, rest);
    if (!line_.tailNonBlank_)
        line_.tailNonBlank_ = std::any_of(rest.begin(), rest.end(),
            [](char c) { return static_cast<unsigned char>(c) > 0x20; });
}

void NameDayLineReader::KeepWithoutCR(std::string_view bytes) {
    for (size_t cr; (cr = bytes.find('\r')) != std::string_view::npos; bytes.remove_prefix(cr + 1))
        Keep(bytes.substr(0, cr));
    Keep(bytes);
}

const NameDayFileLine& NameDayLineReader::ReadLine() {
    line_ = NameDayFileLine{};
    kept_.clear();
    bool spilled = false;  // part of the line has gone into kept_ already
    for (;;) {
        const char* start = data_ + pos_;
        const char* end = data_ + end_;

        // The usual line lies whole in the buffer and ends in LF or CR LF
        // with no other CR: hand it out in place.
        if (!spilled) {
            const char* brk = FindLineBreak(start, end);
            const bool lf = brk < end && *brk == '\n';
            const bool crlf = end - brk > 1 && *brk == '\r' && brk[1] == '\n';
            if (lf || crlf || (brk == end && endOfFile_)) {
                line_.head_ = std::string_view(start, static_cast<size_t>(brk - start));
                pos_ = static_cast<size_t>(brk - data_) + (lf ? 1 : crlf ? 2 : 0);
                return line_;
            }
            // No ending yet, or a CR whose next byte is still unread: read on.
            if (end - brk <= 1 && !endOfFile_ && (pos_ > 0 || end_ < bufferSize_)) {
                Fill();
                continue;
            }
        }

        // Otherwise keep the line piece by piece, dropping every CR.
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
        const std::string_view piece(start, lf ? static_cast<size_t>(lf - start) : end_ - pos_);
        pos_ += piece.size() + (lf ? 1 : 0);
        KeepWithoutCR(piece);
        spilled = true;
        if (lf || (!Fill() && pos_ == end_))
            break;
    }
    line_.head_ = kept_;
    return line_;
}

}  // namespace talvani
