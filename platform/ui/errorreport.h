#pragma once

#include <QString>

namespace talvani {

// The error report: a modal message box owned by the application, with the
// application title as caption, the error icon and one OK button, kept
// above other windows without taking the keyboard focus from them. The
// text is the error's message with the full stop rule applied.
void ShowErrorReport(const QString& message);

// The caption of every report: the application title.
void SetErrorReportCaption(const QString& caption);

// Closes every open report, as if dismissed: the program is ending.
void CloseErrorReports();

}  // namespace talvani
