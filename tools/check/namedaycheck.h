#pragma once

#include "tools/check/findings.h"
#include "lookup/days.h"

#include <QByteArray>
#include <vector>

namespace talvani {

// All the checker found in a name-day file.
struct CheckResult {
    std::vector<Finding> Findings;  // in file order
    // The line whose month or day is not a number, where the program stops
    // reading; 0 when it reads the whole text.
    size_t StopLine = 0;
    size_t EntriesRead = 0;        // entry lines the program reads
    size_t EntriesNotReached = 0;  // entry lines after StopLine
    // Of the 366 days, in calendar order, those no entry the program reads is for.
    std::vector<MonthDay> DaysWithoutEntry;
};

// Reads the name-day file line by line the way the program reads it, and
// goes on past the place where the program would stop. The path is the
// name's bytes. Raises EInOutError when the file cannot be read.
CheckResult CheckNameDayFile(const QByteArray& path);

}  // namespace talvani
