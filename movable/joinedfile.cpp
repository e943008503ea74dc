#include "movable/joinedfile.h"

#include "movable/movabletable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Closes the descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now, for the error a delayed write may report.
    int Close() {
        const int status = ::close(fd_);
        fd_ = -1;
        return status;
    }

private:
    int fd_;
};

[[noreturn]] void Fail(const std::string& fileName, const char* what) {
    throw FileError(fileName + ": error: " + what + ": " + std::strerror(errno));
}

void WriteAll(int fd, const char* bytes, size_t size, const std::string& fileName) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            Fail(fileName, "cannot be written");
        bytes += written;
        size -= static_cast<size_t>(written);
    }
}

}  // namespace

std::string ReadNameDayFile(const std::string& fileName) {
    const FileDescriptor in(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0)
        Fail(fileName, "cannot be read");
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(fileName, "cannot be read");
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

void WriteJoinedFile(std::string_view bytes, const std::string& output) {
    std::string tempName = output + ".XXXXXX";
    FileDescriptor out(::mkostemp(tempName.data(), O_CLOEXEC));
    if (out.Get() < 0)
        Fail(output, "cannot be written");
    try {
        WriteAll(out.Get(), bytes.data(), bytes.size(), tempName);
        if (out.Close() != 0)
            Fail(tempName, "cannot be written");
        if (std::rename(tempName.c_str(), output.c_str()) != 0)
            Fail(output, "cannot be written");
    } catch (const FileError&) {
        ::unlink(tempName.c_str());
        throw;
    }
}
