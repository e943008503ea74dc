#include "textfile.h"

#include "errors.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char CtrlZ = 0x1A;

}  // namespace

TextFile::TextFile(const QString& fileName, size_t keepBytes, size_t bufferSize)
    : keepBytes_(keepBytes), bufferSize_(std::max<size_t>(bufferSize, 1)) {
    const QByteArray path = QFile::encodeName(fileName);
    if (path.isEmpty())
        throw EInOutError::FromErrno(ENOENT);
    do {
        fd_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throw EInOutError::FromErrno(errno);
    // A directory opens on this system but is no text file.
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd_);
        throw EInOutError::FromErrno(err);
    }
    // A small file needs no more buffer than its own size.
    if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) < bufferSize_)
        bufferSize_ = static_cast<size_t>(st.st_size) + 1;
    buffer_ = std::make_unique_for_overwrite<char[]>(bufferSize_);
    kept_.reserve(keepBytes_);
}

TextFile::~TextFile() {
    ::close(fd_);
}

// Moves what is left to the front and reads more after it.
bool TextFile::Fill() {
    if (endOfFile_)
        return false;
    if (pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (end_ == bufferSize_)
        return false;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.get() + end_, bufferSize_ - end_);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        throw EInOutError::FromErrno(errno);
    if (got == 0) {
        endOfFile_ = true;
        return false;
    }
    end_ += static_cast<size_t>(got);
    return true;
}

bool TextFile::Eof() {
    if (pos_ == end_)
        Fill();
    return pos_ == end_ || buffer_[pos_] == CtrlZ;
}

// Keeps the first keepBytes_ bytes of the line; of the rest only whether
// any is above a blank and whether the whole is valid UTF-8.
void TextFile::Keep(std::string_view bytes) {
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

void TextFile::KeepWithoutCR(std::string_view bytes) {
    for (size_t cr; (cr = bytes.find('\r')) != std::string_view::npos; bytes.remove_prefix(cr + 1))
        Keep(bytes.substr(0, cr));
    Keep(bytes);
}

const TextLine& TextFile::ReadLine() {
    line_ = TextLine{};
    kept_.clear();
    bool spilled = false;  // part of the line has gone into kept_ already
    for (;;) {
        const char* start = buffer_.get() + pos_;
        const size_t avail = end_ - pos_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', avail));
        // Try to get the whole line into the buffer before handing it out.
        if (lf == nullptr && !endOfFile_ && !spilled && (pos_ > 0 || end_ < bufferSize_)) {
            Fill();
            continue;
        }
        std::string_view piece(start, lf ? static_cast<size_t>(lf - start) : avail);
        pos_ += piece.size() + (lf ? 1 : 0);

        // The usual line lies whole in the buffer with at most a CR before
        // its LF: hand it out in place.
        std::string_view bare = piece;
        if (!bare.empty() && bare.back() == '\r')
            bare.remove_suffix(1);
        if (!spilled && (lf || endOfFile_) && bare.find('\r') == std::string_view::npos) {
            line_.head_ = bare;
            return line_;
        }

        KeepWithoutCR(piece);
        spilled = true;
        if (lf || (!Fill() && pos_ == end_))
            break;
    }
    line_.head_ = kept_;
    return line_;
}
