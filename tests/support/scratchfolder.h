#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace talvani {

// A folder of a test's own under the temporary folder, gone with all it
// holds when the test ends. Plain C++; the one scratch folder of the tests.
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
    // The bytes of a file in it; empty when there is none.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// A test fixture with a scratch folder, for the tests that name files as
// paths relative to it.
class ScratchFolderTest : public testing::Test {
protected:
    std::filesystem::path Path(std::string_view name) const { return folder_.Path(name); }
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        return folder_.Write(name, bytes);
    }
    std::string Read(std::string_view name) const { return folder_.Read(name); }

    ScratchFolder folder_;
    const std::filesystem::path& dir_ = folder_.Path();
};

}  // namespace talvani
