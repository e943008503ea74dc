#pragma once

#include "names/nameindex.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// The given names a form holds, each to be looked up on its own: the form
// itself, unless the index does not know it as a whole and it is a double
// given name (Μαρία-Ελένη, Maria Eleni, Άννα – Μαρία) whose every part the
// index knows; then each part, once for each set of calendar names. A name
// and a surname (Μαρία Παπαδοπούλου, Kevin-Maria) stay whole, so that no
// word that is not a name brings a name day. The parts are parted by a
// hyphen or an en dash, with or without blanks, or by blanks alone; more
// than four are no one person's.
std::vector<std::string> GivenNamesOf(const NameIndex& index, std::string_view form);

}  // namespace talvani
