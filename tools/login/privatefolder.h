#pragma once

#include <filesystem>
#include <optional>

namespace talvani {

// A folder of this start's own for the notice's file where the session
// has none: made in the temporary folder, for the user alone, and removed
// with all in it when the object goes.
class PrivateFolder {
public:
    // The folder made in parent; nothing, after saying why, when it cannot be.
    static std::optional<PrivateFolder> Make(const std::filesystem::path& parent);

    PrivateFolder(PrivateFolder&& other) noexcept;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    PrivateFolder& operator=(PrivateFolder&&) = delete;
    ~PrivateFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit PrivateFolder(std::filesystem::path path);

    std::filesystem::path path_;
};

}  // namespace talvani
