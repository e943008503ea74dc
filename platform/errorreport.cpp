#include "errorreport.h"

#include "application.h"
#include "timer.h"

#include <QMessageBox>

namespace {

ErrorReportSink& Sink() {
    static ErrorReportSink sink;
    return sink;
}

int openReports = 0;

void ShowMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

bool ErrorReportOpen() {
    return openReports > 0;
}

void SetErrorReportSink(ErrorReportSink sink) {
    Sink() = std::move(sink);
}

void ShowErrorReport(const QString& message) {
    const QString caption = Application ? Application->Title() : QString();
    ++openReports;
    if (Sink())
        Sink()(caption, ErrorReportText(message));
    else
        ShowMessageBox(caption, ErrorReportText(message));
    --openReports;
    // A timer that fell due while the report was open fires now.
    if (openReports == 0)
        TTimer::FireDeferred();
}
