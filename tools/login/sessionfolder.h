#pragma once

#include <filesystem>
#include <optional>

namespace talvani {

// What came of asking for the one-at-a-time lock.
enum class NoticeLock {
    Taken,
    HeldElsewhere,  // a notice is open: this start shows nothing
    Unavailable,    // no lock can be had here, which does not keep the notice away
};

// $XDG_RUNTIME_DIR/talvani, the session's folder for the notice's file,
// made when it is not there. It is used only when it is a real folder (not
// a link) of the user's own that no one else can reach (mode 0700): in a
// folder that others can write to or that belongs to someone else, the
// notice's file could be swapped under it.
class SessionFolder {
public:
    // The folder, open; nothing when runtime is empty or the folder cannot be used.
    static std::optional<SessionFolder> Open(const std::filesystem::path& runtime);

    SessionFolder(SessionFolder&& other) noexcept;
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;
    SessionFolder& operator=(SessionFolder&&) = delete;
    ~SessionFolder();

    const std::filesystem::path& Path() const { return path_; }

    // One notice at a time. The lock is taken on the folder through a
    // descriptor that the programs started from here inherit, talvani
    // among them: it lasts as long as the notice and goes with its process
    // however that ends, a crash included.
    NoticeLock Lock() const;

private:
    SessionFolder(std::filesystem::path path, int descriptor);

    std::filesystem::path path_;
    int descriptor_;
};

}  // namespace talvani
