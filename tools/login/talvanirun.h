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

// How talvani ended.
struct TalvaniEnd {
    // The start's exit status, as HeldSignals::WaitFor gives it.
    int Status;
    // talvani itself ended with 0: it showed its notice, or reported an
    // error in its window; with 1 it found no display.
    bool Shown;
    // The ending signal that came to this start, passed on; 0 when none did.
    int Signal = 0;
};

// Runs talvani in folder as a child, passing on to it the ending signals
// held; the child goes when this start is killed outright, as it would
// were they one process. An ending signal that came before ends this
// start at once, talvani not run.
TalvaniEnd RunTalvani(const std::filesystem::path& program, const std::filesystem::path& folder,
                      const std::vector<std::string>& arguments, HeldSignals& held);

}  // namespace talvani
