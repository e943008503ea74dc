#include "base/userfolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace talvani {

namespace fs = std::filesystem;

namespace {

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

fs::path AccountHome() {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        IsAbsolute(found->pw_dir))
        return found->pw_dir;
    return "/";
}

fs::path Variable(const Environment& variable, const char* name, const fs::path& fallback) {
    const char* value = variable(name);
    return IsAbsolute(value) ? fs::path(value) : fallback;
}

}  // namespace

const char* ProcessVariable(const char* name) {
    return std::getenv(name);
}

XdgFolders XdgFoldersOf(const Environment& variable) {
    const char* homeValue = variable("HOME");
    const fs::path home = IsAbsolute(homeValue) ? fs::path(homeValue) : AccountHome();
    return {
        .Home = home,
        .Data = Variable(variable, "XDG_DATA_HOME", home / ".local/share"),
        .Config = Variable(variable, "XDG_CONFIG_HOME", home / ".config"),
        .Cache = Variable(variable, "XDG_CACHE_HOME", home / ".cache"),
        .State = Variable(variable, "XDG_STATE_HOME", home / ".local/state"),
        .Runtime = Variable(variable, "XDG_RUNTIME_DIR", {}),
    };
}

fs::path UserDataFolder(const Environment& variable) {
    return XdgFoldersOf(variable).Data / "talvani";
}

}  // namespace talvani
