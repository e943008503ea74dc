#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace talvani {

inline constexpr size_t MiB = size_t{1} << 20;

// A size as the limits are given: "64 MiB", "64 KiB", "1000 bytes".
std::string SizeText(uint64_t bytes);

// A file read whole, only if it is a regular file (a link counts as what
// it points to). It is looked at before it is opened and opened without
// waiting (O_NONBLOCK), so that a FIFO, a device or a socket named by
// mistake is refused at once rather than waited on or read without end.
class RegularFile {
public:
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Empty while all is well; else why the file cannot be read, as
    // "cannot be read: Permission denied" or "cannot be read: not a regular file".
    const std::string& Problem() const { return problem_; }
    // There is no such file.
    bool Missing() const { return missing_; }
    // The system's error number when the problem is one (EACCES, EIO,
    // ENOENT...), so that a caller can tell a file that is gone from one
    // it may read later; 0 when there is none, or the file is too large
    // or no regular file.
    int SystemError() const { return systemError_; }
    // Its size when opened.
    uint64_t Size() const { return size_; }
    // The whole file, if it holds at most maxBytes; otherwise nothing,
    // with Problem() set.
    bool ReadAll(uint64_t maxBytes, std::string& bytes);

private:
    void Fail(const std::string& why, int systemError = 0);
    int fd_ = -1;
    uint64_t size_ = 0;
    bool missing_ = false;
    int systemError_ = 0;
    std::string problem_;
};

// The bytes of a regular file of at most maxBytes, as RegularFile reads
// them. Raises FileError, as "FILE: error: cannot be read: why".
std::string ReadRegularFile(const std::string& fileName, size_t maxBytes);

}  // namespace talvani
