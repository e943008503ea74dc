#include "base/installation.h"

namespace talvani {

namespace fs = std::filesystem;

Installation InstallationOf(const fs::path& program) {
    const fs::path bin = program.parent_path();
    return {bin / "talvani", bin / "talvani-contacts", (bin / TALVANI_SHARE_FROM_BIN / "talvani").lexically_normal()};
}

fs::path LocaleFolderOf(const fs::path& program) {
    const fs::path bin = program.parent_path();
    std::error_code error;
    if (fs::is_directory(bin / "locale", error))
        return bin / "locale";
    return (bin / TALVANI_SHARE_FROM_BIN / "locale").lexically_normal();
}

fs::path RunningProgram(const char* argv0) {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        program = fs::absolute(argv0, error);
    return program;
}

Installation RunningInstallation(const char* argv0) {
    return InstallationOf(RunningProgram(argv0));
}

fs::path InstalledDataFolder(const char* argv0) {
    return RunningInstallation(argv0).Share;
}

}  // namespace talvani
