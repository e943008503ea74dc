#pragma once

#include "errortext.h"

#include <QString>
#include <functional>

// The error report: a modal message box owned by the application, with the
// application title as caption, the error icon and one OK button.
void ShowErrorReport(const QString& message);

// True while a report is open.
bool ErrorReportOpen();

// Closes every open report, as if dismissed: the program is ending.
void CloseErrorReports();

// Replaces the message box, for tests: receives caption and text.
using ErrorReportSink = std::function<void(const QString& caption, const QString& text)>;
void SetErrorReportSink(ErrorReportSink sink);
