#pragma once

#include "tools/check/namedaycheck.h"

#include <QString>
#include <QStringList>

namespace talvani {

// The checker's output: one line per finding, "FILE:LINE: KIND: MESSAGE",
// then the summary line.
QStringList ReportLines(const QString& fileName, const CheckResult& result);

// The days of the year no entry is for, in calendar order, MMDD a line.
QStringList EmptyDayLines(const CheckResult& result);

// One finding as "FILE:LINE: KIND: MESSAGE", the form of every finding.
QString FindingLine(const QString& fileName, const Finding& finding);

// The text as PrintableText shows it: control characters as their Unicode
// pictures, so that bytes from the file cannot steer the terminal.
QString Printable(const QString& text);

}  // namespace talvani
