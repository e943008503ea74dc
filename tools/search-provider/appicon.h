#pragma once

namespace talvani {

// The icon the results and the notification show: the one installed with
// the desktop entry (share/icons/hicolor/*/apps/talvani.svg and .png).
inline constexpr char AppIconName[] = "talvani";

}  // namespace talvani
