#pragma once

#include <string>

namespace talvani {

// The user's folders, as the XDG base directory rules give them: a
// variable that is unset, empty or not an absolute path is ignored and
// the usual place under the home folder taken instead.

// $HOME, or the home folder of the user's account where HOME is unset,
// empty or relative.
std::string HomeFolder();
// $XDG_CONFIG_HOME, or ~/.config.
std::string ConfigHome();
// $XDG_CACHE_HOME, or ~/.cache.
std::string CacheHome();

}  // namespace talvani
