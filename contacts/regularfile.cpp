#include "contacts/regularfile.h"

#include "contacts/readlimits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvani {

namespace {

std::string CannotRead() {
    return std::string("cannot be read: ") + std::strerror(errno);
}

const char* NotRegular(mode_t mode) {
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    return "is not a regular file";
}

}  // namespace

RegularFile::RegularFile(const std::string& path) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        missing_ = errno == ENOENT;
        Fail(CannotRead());
        return;
    }
    if (!S_ISREG(before.st_mode)) {
        Fail(NotRegular(before.st_mode));
        return;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        missing_ = errno == ENOENT;
        Fail(CannotRead());
        return;
    }
    // The name may have been given to something else since it was looked at.
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) {
        Fail(CannotRead());
        return;
    }
    if (!S_ISREG(opened.st_mode)) {
        Fail(NotRegular(opened.st_mode));
        return;
    }
    size_ = static_cast<uint64_t>(opened.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

void RegularFile::Fail(const std::string& problem) {
    problem_ = problem;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool RegularFile::ReadAll(uint64_t maxBytes, std::string& bytes) {
    bytes.clear();
    if (fd_ < 0)
        return false;
    const std::string tooLarge = "is larger than " + SizeText(maxBytes) + "; not read";
    if (size_ > maxBytes) {
        Fail(tooLarge);
        return false;
    }
    // One byte more than the size, to see the end at once; files that grow
    // (or, as under /proc, tell no size) are read on in larger steps, the
    // first of them without moving what was read.
    constexpr size_t Step = 65536;
    size_t room = static_cast<size_t>(size_) + 1;
    bytes.reserve(room + Step);
    for (;;) {
        const size_t used = bytes.size();
        bytes.resize(used + room);
        const ssize_t got = ::read(fd_, bytes.data() + used, room);
        if (got < 0 && errno == EINTR) {
            bytes.resize(used);
            continue;
        }
        if (got < 0) {
            bytes.clear();
            Fail(CannotRead());
            return false;
        }
        bytes.resize(used + static_cast<size_t>(got));
        if (got == 0)
            return true;
        if (bytes.size() > maxBytes) {
            bytes.clear();
            Fail(tooLarge);
            return false;
        }
        room = Step;
    }
}

}  // namespace talvani
