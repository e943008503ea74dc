#pragma once

#include <string>

namespace talvani {

// The folder of the contacts' vCard fixtures.
inline const std::string VCardFixtures = TALVANI_VCARDS;

}  // namespace talvani
