#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

// talvani-contacts --update-cache, started apart from the notice: in a
// session of its own, so that it outlives this start and talvani, reading
// nothing and printing nothing but its messages, at a lower priority, so
// that the notice never waits for the address book. Only the very first
// start, with no cache yet, waits for it, and only so long.
class ContactsUpdate {
public:
    // The update of program; none, after saying why, when it cannot be
    // started.
    static std::optional<ContactsUpdate> Start(const std::filesystem::path& program);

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
