#include "contacts/userdirs.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace talvani {

namespace {

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::string AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        IsAbsolute(found->pw_dir))
        return found->pw_dir;
    return "/";
}

std::string XdgHome(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    return IsAbsolute(value) ? std::string(value) : HomeFolder() + "/" + underHome;
}

}  // namespace

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return IsAbsolute(home) ? std::string(home) : AccountHome();
}

std::string ConfigHome() {
    return XdgHome("XDG_CONFIG_HOME", ".config");
}

std::string CacheHome() {
    return XdgHome("XDG_CACHE_HOME", ".cache");
}

}  // namespace talvani
