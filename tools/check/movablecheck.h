#pragma once

#include "tools/check/findings.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace talvani {

// All the checker found in a movable table.
struct MovableCheckResult {
    std::vector<Finding> Findings;  // in file order
    size_t Entries = 0;             // lines that are entries
    // The first line talvani-movable refuses, so printing nothing; 0 when none.
    size_t StopLine = 0;
};

// Reads the movable table line by line as talvani-movable reads it, and
// goes on past the first line it refuses. The path is the name's bytes.
// Raises FileError when the file cannot be read.
MovableCheckResult CheckMovableTable(const std::string& path);

// The checker's output for the table: one line per finding, then the summary.
QStringList MovableReportLines(const QString& fileName, const MovableCheckResult& result);

}  // namespace talvani
