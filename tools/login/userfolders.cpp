#include "tools/login/userfolders.h"

#include <pwd.h>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

fs::path Home(const Environment& variable) {
    const char* home = variable("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : "/";
    }
    return fs::absolute(home);
}

fs::path XdgFolder(const Environment& variable, const char* name, const fs::path& fallback) {
    const char* value = variable(name);
    if (value == nullptr || *value != '/')
        return fallback;
    return value;
}

}  // namespace

UserFolders UserFoldersOf(const Environment& variable) {
    const fs::path home = Home(variable);
    const char* temporary = variable("TMPDIR");
    return {
        .Data = XdgFolder(variable, "XDG_DATA_HOME", home / ".local/share") / "talvani",
        .State = XdgFolder(variable, "XDG_STATE_HOME", home / ".local/state") / "talvani",
        .Runtime = XdgFolder(variable, "XDG_RUNTIME_DIR", {}),
        // A relative TMPDIR is taken as mktemp(1) takes it, from the
        // working folder, and made absolute so that it still names the same
        // folder from wherever the notice runs.
        .Temporary = fs::absolute(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp"),
    };
}

}  // namespace talvani
