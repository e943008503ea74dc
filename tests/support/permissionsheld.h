#pragma once

#include <cstdint>

namespace talvani {

// The permissions of files hold for the calling thread while it lives,
// even as root: root's power to read and search past them
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leaves the thread's effective
// capabilities and comes back at the end, so that a test of a file that
// cannot be read means the same as root as it does for a user.
class PermissionsHeld {
public:
    PermissionsHeld();
    ~PermissionsHeld();
    PermissionsHeld(const PermissionsHeld&) = delete;
    PermissionsHeld& operator=(const PermissionsHeld&) = delete;

    // False when the capabilities could not be dropped: the test cannot
    // make a file unreadable here.
    bool Held() const { return held_; }

private:
    uint32_t effective_ = 0;  // the low word, where both capabilities are
    bool held_ = false;
};

}  // namespace talvani
