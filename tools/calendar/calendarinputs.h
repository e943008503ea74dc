#pragma once

#include "base/samefile.h"
#include "contacts/contactsconfig.h"
#include "names/namedata.h"

#include <string>
#include <vector>

namespace talvani {

// Every file the calendar is made from, which its --output must never
// replace: the user's own data files, the installed ones, the list of
// contacts, the vCard sources it names and the files read inside the
// folders among them.
std::vector<InputFile> CalendarInputs(const DataFolders& folders, const std::vector<ContactSource>& sources,
                                      const std::string& contactsConfig);

}  // namespace talvani
