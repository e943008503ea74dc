#pragma once

#include "contacts/contact.h"

#include <ostream>

namespace talvani {

// Contacts as test failures show them.
inline void PrintTo(const Contact& contact, std::ostream* out) {
    *out << '{' << contact.DisplayName << " | " << contact.GivenName << '}';
}

}  // namespace talvani
