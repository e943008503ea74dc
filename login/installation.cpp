/*
 * Derives the installation's paths from the directory holding talvani-login, normalizing the share
 * path.
 */
#include "login/installation.h"

namespace fs = std::filesystem;

Installation InstallationOf(const fs::path& program) {
    const fs::path bin = program.parent_path();
    return {bin / "talvani", bin / "talvani-contacts", (bin / TALVANI_SHARE_FROM_BIN / "talvani").lexically_normal()};
}
