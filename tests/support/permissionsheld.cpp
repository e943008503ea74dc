#include "permissionsheld.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace talvani {

namespace {

constexpr uint32_t Overrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

// The raw calls, which act on the calling thread alone.
bool Get(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PermissionsHeld::PermissionsHeld() {
    __user_cap_data_struct data[2]{};
    if (!Get(data))
        return;
    effective_ = data[0].effective;
    data[0].effective &= ~Overrides;
    held_ = Set(data);
}

PermissionsHeld::~PermissionsHeld() {
    __user_cap_data_struct data[2]{};
    if (!held_ || !Get(data))
        return;
    data[0].effective = effective_;
    Set(data);
}

}  // namespace talvani
