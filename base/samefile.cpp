#include "base/samefile.h"

#include <sys/stat.h>

namespace talvani {

std::optional<InputFile> InputAtOutput(const std::string& output, const std::vector<InputFile>& inputs) {
    struct stat out {};
    if (::stat(output.c_str(), &out) != 0)
        return std::nullopt;
    for (const InputFile& input : inputs) {
        struct stat in {};
        if (::stat(input.Path.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            return input;
    }
    return std::nullopt;
}

}  // namespace talvani
