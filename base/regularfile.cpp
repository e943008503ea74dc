#include "base/regularfile.h"

#include "base/filedescriptor.h"
#include "base/fileerror.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace talvani {

namespace {

constexpr char NotRegular[] = "not a regular file";

[[noreturn]] void CannotRead(const std::string& fileName, const std::string& why) {
    throw FileError(fileName + ": error: cannot be read: " + why);
}

std::string SizeText(size_t bytes) {
    if (bytes % MiB == 0)
        return std::to_string(bytes / MiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string ReadRegularFile(const std::string& fileName, size_t maxBytes) {
    int fd;
    // Opened without blocking: a FIFO with no writer would wait for ever.
    do {
        fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    // ENXIO comes only from special files: a socket, a device that is not there.
    if (fd < 0)
        CannotRead(fileName, errno == ENXIO ? NotRegular : std::strerror(errno));
    const FileDescriptor in(fd);
    struct stat st {};
    if (::fstat(in.Get(), &st) != 0)
        CannotRead(fileName, std::strerror(errno));
    if (S_ISDIR(st.st_mode))
        CannotRead(fileName, std::strerror(EISDIR));
    if (!S_ISREG(st.st_mode))
        CannotRead(fileName, NotRegular);
    const std::string tooLarge = "larger than " + SizeText(maxBytes);
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        CannotRead(fileName, tooLarge);

    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            CannotRead(fileName, std::strerror(errno));
        if (got == 0)
            return bytes;
        // The size stat gave may be stale: a file that grows is cut off here.
        if (static_cast<size_t>(got) > maxBytes - bytes.size())
            CannotRead(fileName, tooLarge);
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace talvani
