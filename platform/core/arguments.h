#pragma once

#include <QString>

namespace talvani {

// A command-line argument as text, decoded as the system encodes file names.
QString ArgumentText(const char* argument);

}  // namespace talvani
