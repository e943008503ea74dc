#pragma once

#include "tools/login/heldsignals.h"

#include <filesystem>
#include <string>
#include <vector>

namespace talvani {

// Runs talvani in folder with arguments in place of this program; when it
// cannot, says why and ends with the status a shell gives then.
[[noreturn]] void ExecTalvani(const std::filesystem::path& program, const std::filesystem::path& folder,
                              const std::vector<std::string>& arguments);

// Runs talvani in folder as a child, passing on to it the ending signals
// held, and gives its exit status as HeldSignals::WaitFor does. An ending
// signal that came before ends this start at once, talvani not run.
int RunTalvani(const std::filesystem::path& program, const std::filesystem::path& folder,
               const std::vector<std::string>& arguments, HeldSignals& held);

}  // namespace talvani
