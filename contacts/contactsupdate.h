#pragma once

#include "contacts/reporter.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace talvani {

// How long a start with no cache yet, or with one older than the sources,
// waits for the update.
inline constexpr std::chrono::milliseconds FirstCacheWait{250};

// talvani-contacts --update-cache, started apart from its caller: in a
// session of its own, so that it outlives the caller, reading nothing and
// printing nothing but its messages, at idle priority (SCHED_IDLE, and
// the idle class for the disk), so that no notice or search waits for the
// address book, nor shares the processor with it. Only a start with no cache
// yet, or with one older than the sources, waits for it, and only
// FirstCacheWait.
class ContactsUpdate {
public:
    // The update of program; none, after saying why, when it cannot be
    // started.
    static std::optional<ContactsUpdate> Start(const std::filesystem::path& program, const MessageSink& messages);

    ContactsUpdate(ContactsUpdate&& other) noexcept;
    ContactsUpdate& operator=(ContactsUpdate&&) = delete;
    ~ContactsUpdate();

    // Waits until the update has ended, at most for limit: false when it
    // is still running.
    bool WaitFor(std::chrono::milliseconds limit) const;

private:
    explicit ContactsUpdate(int ended);
    int ended_;  // reads the end of the pipe that the update holds open until it ends
};

}  // namespace talvani
