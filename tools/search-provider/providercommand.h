#pragma once

#include "base/commandline.h"
#include "base/translate.h"

#include <optional>
#include <string>
#include <vector>

namespace talvani {

// How long the service waits for a call before it ends; D-Bus starts it
// again on the next.
inline constexpr int DefaultIdleSeconds = 30;
// The longest wait --idle-seconds takes: a day.
inline constexpr int MaxIdleSeconds = 86400;

inline constexpr const char* ProviderUsage = TrLater(
    "Usage: talvani-search-provider [--idle-seconds N]  (answers the desktop's search on the session bus; "
    "D-Bus starts it, and it ends after N seconds without a call, 30 by default)\n"
    "       talvani-search-provider --show ID  (opens a window with the name days of a result of the search)");

// What the arguments ask for.
struct ProviderCommand : CommonCommand {
    int IdleSeconds = DefaultIdleSeconds;
    std::optional<std::string> Show;  // the id of a result whose days to show
};

// Reads the arguments that follow the program name.
ProviderCommand ParseProviderCommand(const std::vector<std::string>& arguments);

}  // namespace talvani
