#pragma once

#include <string>
#include <string_view>

namespace talvani {

// Under Wayland a window can neither place itself nor fade; where an X
// display is there too and the user has not chosen, the notice uses X11:
// QT_QPA_PLATFORM is set to xcb then.
void PreferX11UnderWayland();

// What keeps Qt from showing a window, which it would answer with an abort
// and a core dump: none of the displays it would try can be opened. Worded
// as `cannot open the display ":99"`; empty when one of them answers, or
// when Qt would try a platform that needs no display or that this does not
// know (offscreen, eglfs, ...), which Qt then judges itself.
std::string UnreachableDisplay();

// Whether windows on this Qt platform can change their opacity: none of
// the Wayland ones (wayland, wayland-egl, ...) can, and Qt says so at each
// change.
bool HasWindowOpacity(std::string_view platformName);

}  // namespace talvani
