#pragma once

#include <cstdint>
#include <string>

namespace talvani {

// A file read whole, only if it is a regular file (a link counts as what
// it points to). It is looked at before it is opened and opened without
// waiting (O_NONBLOCK), so that a FIFO, a device or a socket named by
// mistake is refused at once rather than waited on or set going.
class RegularFile {
public:
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Empty while all is well; else why the file cannot be read, as
    // "cannot be read: Permission denied" or "is not a regular file".
    const std::string& Problem() const { return problem_; }
    // There is no such file.
    bool Missing() const { return missing_; }
    // Its size when opened.
    uint64_t Size() const { return size_; }
    // The whole file, if it holds at most maxBytes; otherwise nothing,
    // with Problem() set.
    bool ReadAll(uint64_t maxBytes, std::string& bytes);

private:
    void Fail(const std::string& problem);
    int fd_ = -1;
    uint64_t size_ = 0;
    bool missing_ = false;
    std::string problem_;
};

}  // namespace talvani
