#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace talvani {

// A folder of a test's own under the temporary folder, gone with all it
// holds when the test ends. Plain C++, for the tests of the rooms without Qt.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The path of name inside it.
    std::string Path(std::string_view name) const;
    // Writes bytes to a file in it (its folders made as needed) and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace talvani
