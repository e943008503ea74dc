#pragma once

#include "base/samefile.h"
#include "tools/movable/movablecommand.h"

#include <filesystem>
#include <vector>

namespace talvani {

// The commonness list a join ranks by: the --commonest file, or the
// installed one in share.
InputFile CommonestList(const MovableCommand& command, const std::filesystem::path& share);

// Every file a --join reads, which its --output must never replace: the
// name-day file, the commonness list, the --table file, and the installed
// table where it is read or may stand in.
std::vector<InputFile> JoinInputs(const MovableCommand& command, const std::filesystem::path& share);

}  // namespace talvani
