#include "base/atomicwrite.h"

#include "base/filedescriptor.h"
#include "base/fileerror.h"
#include "base/removedonsignal.h"
#include "base/translate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

// As many links in a row as the kernel follows in one path.
constexpr int MostLinks = 40;

[[noreturn]] void Fail(const std::string& fileName, const char* what) {
    throw FileError(Formatted(Tr("%s: error: %s: %s"), fileName, Tr(what), std::strerror(errno)));
}

void WriteAll(int fd, const char* bytes, size_t size, const std::string& fileName) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            Fail(fileName, TrLater("cannot be written"));
        bytes += written;
        size -= static_cast<size_t>(written);
    }
}

// mode: the permissions to give the file; none for the owner's alone.
void WriteAndRename(std::string_view bytes, const std::string& output, std::optional<mode_t> mode,
                    const std::function<void()>& beforeRename) {
    RemovedOnSignal removedOnSignal;
    std::string tempName = output + ".XXXXXX";
    FileDescriptor out(removedOnSignal.Create(tempName));
    if (out.Get() < 0)
        Fail(output, TrLater("cannot be written"));
    try {
        WriteAll(out.Get(), bytes.data(), bytes.size(), tempName);
        if (mode && ::fchmod(out.Get(), *mode) != 0)
            Fail(tempName, TrLater("cannot be written"));
        if (out.Close() != 0)
            Fail(tempName, TrLater("cannot be written"));
        if (beforeRename)
            beforeRename();
        if (std::rename(tempName.c_str(), output.c_str()) != 0)
            Fail(output, TrLater("cannot be written"));
    } catch (const FileError&) {
        ::unlink(tempName.c_str());
        throw;
    }
}

// The path output leads to with its symbolic links followed, itself when
// it is no link; a relative link is taken from the folder of the link.
std::string LinkTarget(const std::string& output) {
    fs::path path = output;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path.string();
        if (links == MostLinks) {
            errno = ELOOP;
            Fail(output, TrLater("cannot be written"));
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            errno = error.value();
            Fail(output, TrLater("cannot be written"));
        }
        path = path.parent_path() / target;
    }
}

}  // namespace

void WriteFileAtomically(std::string_view bytes, const std::string& output, const std::function<void()>& beforeRename) {
    WriteAndRename(bytes, output, std::nullopt, beforeRename);
}

void WriteOutputFile(std::string_view bytes, const std::string& output, const std::function<void()>& beforeRename) {
    const std::string target = LinkTarget(output);
    struct stat replaced {};
    std::optional<mode_t> mode;
    if (::stat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode))
        mode = replaced.st_mode & 0777;
    WriteAndRename(bytes, target, mode, beforeRename);
}

}  // namespace talvani
