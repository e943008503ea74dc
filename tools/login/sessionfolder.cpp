#include "tools/login/sessionfolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace talvani {

namespace fs = std::filesystem;

namespace {

constexpr mode_t Private = S_IRWXU;

}  // namespace

std::optional<SessionFolder> SessionFolder::Open(const fs::path& runtime) {
    if (runtime.empty())
        return std::nullopt;
    fs::path path = runtime / "talvani";
    // One that is there already is checked like one made now.
    ::mkdir(path.c_str(), Private);
    // Checked on the folder opened, not on the name, so that nothing can be
    // put in its place between the check and the use; and not closed on
    // exec, for the lock.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (descriptor < 0)
        return std::nullopt;
    struct stat folder {};
    if (::fstat(descriptor, &folder) != 0 || folder.st_uid != ::geteuid() ||
        (folder.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) != Private) {
        ::close(descriptor);
        return std::nullopt;
    }
    return SessionFolder(std::move(path), descriptor);
}

SessionFolder::SessionFolder(fs::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

SessionFolder::SessionFolder(SessionFolder&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

SessionFolder::~SessionFolder() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

NoticeLock SessionFolder::Lock() const {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return NoticeLock::Taken;
    return errno == EWOULDBLOCK ? NoticeLock::HeldElsewhere : NoticeLock::Unavailable;
}

}  // namespace talvani
