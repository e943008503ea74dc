#include "base/regularfile.h"

#include "base/fileerror.h"
#include "base/translate.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvani {

namespace {

constexpr const char* NotRegular = TrLater("not a regular file");

const char* NotRegularWhy(mode_t mode) {
    return S_ISDIR(mode) ? std::strerror(EISDIR) : Tr(NotRegular);
}

}  // namespace

std::string SizeText(uint64_t bytes) {
    constexpr uint64_t KiB = 1024;
    if (bytes >= MiB && bytes % MiB == 0)
        return std::to_string(bytes / MiB) + " MiB";
    if (bytes >= KiB && bytes % KiB == 0)
        return std::to_string(bytes / KiB) + " KiB";
    return Formatted(Tr("%s bytes"), std::to_string(bytes));
}

RegularFile::RegularFile(const std::string& path) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        missing_ = errno == ENOENT;
        Fail(std::strerror(errno), errno);
        return;
    }
    if (!S_ISREG(before.st_mode)) {
        Fail(NotRegularWhy(before.st_mode));
        return;
    }
    do {
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        missing_ = errno == ENOENT;
        // ENXIO comes only from special files: a socket, a device that is not there.
        if (errno == ENXIO)
            Fail(Tr(NotRegular));
        else
            Fail(std::strerror(errno), errno);
        return;
    }
    // The name may have been given to something else since it was looked at.
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) {
        Fail(std::strerror(errno), errno);
        return;
    }
    if (!S_ISREG(opened.st_mode)) {
        Fail(NotRegularWhy(opened.st_mode));
        return;
    }
    size_ = static_cast<uint64_t>(opened.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

void RegularFile::Fail(const std::string& why, int systemError) {
    problem_ = Formatted(Tr("cannot be read: %s"), why);
    systemError_ = systemError;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool RegularFile::ReadAll(uint64_t maxBytes, std::string& bytes) {
    bytes.clear();
    if (fd_ < 0)
        return false;
    const std::string tooLarge = Formatted(Tr("larger than %s"), SizeText(maxBytes));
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
            Fail(std::strerror(errno), errno);
            return false;
        }
        bytes.resize(used + static_cast<size_t>(got));
        if (got == 0)
            return true;
        // The size stat gave may be stale: a file that grows is cut off here.
        if (bytes.size() > maxBytes) {
            bytes.clear();
            Fail(tooLarge);
            return false;
        }
        room = Step;
    }
}

std::string ReadRegularFile(const std::string& fileName, size_t maxBytes) {
    RegularFile file(fileName);
    std::string bytes;
    if (!file.ReadAll(maxBytes, bytes))
        throw FileError(Formatted(Tr("%s: error: %s"), fileName, file.Problem()));
    return bytes;
}

}  // namespace talvani
