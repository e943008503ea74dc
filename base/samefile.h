#pragma once

#include <optional>
#include <string>
#include <vector>

namespace talvani {

// A file the program reads, and how a message names it.
struct InputFile {
    std::string Role;  // "the --join file"
    std::string Path;
};

// The first input that output is, by device and inode with links followed
// (so a hard link or a symbolic link to it counts); none when output is not
// there yet, or when an input cannot be found.
std::optional<InputFile> InputAtOutput(const std::string& output, const std::vector<InputFile>& inputs);

}  // namespace talvani
