#include "tools/login/userfolders.h"

namespace talvani {

namespace fs = std::filesystem;

UserFolders UserFoldersOf(const Environment& variable) {
    const XdgFolders xdg = XdgFoldersOf(variable);
    const char* temporary = variable("TMPDIR");
    return {
        .Data = xdg.Data / "talvani",
        .State = xdg.State / "talvani",
        .Runtime = xdg.Runtime,
        // A relative TMPDIR is taken as mktemp(1) takes it, from the
        // working folder, and made absolute so that it still names the same
        // folder from wherever the notice runs.
        .Temporary = fs::absolute(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp"),
    };
}

}  // namespace talvani
