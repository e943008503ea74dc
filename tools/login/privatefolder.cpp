#include "tools/login/privatefolder.h"

#include "tools/login/report.h"
#include "base/translate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace talvani {

namespace fs = std::filesystem;

std::optional<PrivateFolder> PrivateFolder::Make(const fs::path& parent) {
    std::string name = (parent / "talvani.XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        Report(Formatted(Tr("cannot make a folder in %s: %s"), parent.string(), std::strerror(errno)));
        return std::nullopt;
    }
    return PrivateFolder(name);
}

PrivateFolder::PrivateFolder(fs::path path) : path_(std::move(path)) {}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
}

PrivateFolder::~PrivateFolder() {
    std::error_code error;
    if (!path_.empty())
        fs::remove_all(path_, error);
}

}  // namespace talvani
