#pragma once

#include <QString>
#include <functional>

namespace talvani {

// How an error report reaches the user: by default a message box; tests put
// a recorder in its place. Returns the display it replaces.
using ReportDisplay = std::function<void(const QString& caption, const QString& text)>;
ReportDisplay ReplaceReportDisplay(ReportDisplay display);

}  // namespace talvani
