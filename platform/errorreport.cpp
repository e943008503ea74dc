#include "errorreport.h"

#include "application.h"
#include "timer.h"

#include <QMessageBox>
#include <vector>

namespace {

ErrorReportSink& Sink() {
    static ErrorReportSink sink;
    return sink;
}

int openReports = 0;

// The message boxes on screen, innermost last.
std::vector<QMessageBox*>& OpenBoxes() {
    static std::vector<QMessageBox*> boxes;
    return boxes;
}

void ShowMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    OpenBoxes().push_back(&box);
    box.exec();
    std::erase(OpenBoxes(), &box);
}

}  // namespace

bool ErrorReportOpen() {
    return openReports > 0;
}

void CloseErrorReports() {
    for (QMessageBox* box : OpenBoxes())
        box->done(QMessageBox::Ok);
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
