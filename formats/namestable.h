#pragma once

#include <string>
#include <vector>

namespace talvani {

// A line of a names table (data/README.md): a form people write a name
// in, and the calendar name it is celebrated under.
struct NameRow {
    std::string Form;
    std::string CalendarName;
    bool operator==(const NameRow&) const = default;
};

// The rows of names.dat or latin.dat in file order; lines starting with #
// and blank lines are skipped. Raises FileError (movable/movabletable.h)
// when the file cannot be read or at a line that is not a form, a tab and
// a calendar name in UTF-8.
std::vector<NameRow> ReadNamesTable(const std::string& fileName);

}  // namespace talvani
