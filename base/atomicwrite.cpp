#include "base/atomicwrite.h"

#include "base/filedescriptor.h"
#include "base/fileerror.h"
#include "base/removedonsignal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace talvani {

namespace {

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

void WriteFileAtomically(std::string_view bytes, const std::string& output, const std::function<void()>& beforeRename) {
    RemovedOnSignal removedOnSignal;
    std::string tempName = output + ".XXXXXX";
    FileDescriptor out(removedOnSignal.Create(tempName));
    if (out.Get() < 0)
        Fail(output, "cannot be written");
    try {
        WriteAll(out.Get(), bytes.data(), bytes.size(), tempName);
        if (out.Close() != 0)
            Fail(tempName, "cannot be written");
        if (beforeRename)
            beforeRename();
        if (std::rename(tempName.c_str(), output.c_str()) != 0)
            Fail(output, "cannot be written");
    } catch (const FileError&) {
        ::unlink(tempName.c_str());
        throw;
    }
}

}  // namespace talvani
