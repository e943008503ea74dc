#include "platform/ui/errorreport.h"

#include "platform/core/errortext.h"
#include "platform/ui/reportdisplay.h"
#include "platform/ui/reportscope.h"

#include <QMessageBox>
#include <utility>
#include <vector>

namespace talvani {

namespace {

QString& Caption() {
    static QString caption;
    return caption;
}

// The message boxes on screen, innermost last.
std::vector<QMessageBox*>& OpenBoxes() {
    static std::vector<QMessageBox*> boxes;
    return boxes;
}

void ShowMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // A report can come at login, while the user is typing elsewhere: it
    // opens above the other windows but leaves them the keyboard, so that
    // no key meant for them, a Return least of all, dismisses it unread.
    // It stays until it is clicked. Refusing the focus is what openbox
    // goes by; window managers that guard against focus stealing go by
    // the request to be shown without activation.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    box.setAttribute(Qt::WA_ShowWithoutActivating);
    OpenBoxes().push_back(&box);
    box.exec();
    std::erase(OpenBoxes(), &box);
}

ReportDisplay& Display() {
    static ReportDisplay display = ShowMessageBox;
    return display;
}

}  // namespace

ReportDisplay ReplaceReportDisplay(ReportDisplay display) {
    return std::exchange(Display(), display ? std::move(display) : ShowMessageBox);
}

void SetErrorReportCaption(const QString& caption) {
    Caption() = caption;
}

void CloseErrorReports() {
    for (QMessageBox* box : OpenBoxes())
        box->done(QMessageBox::Ok);
}

void ShowErrorReport(const QString& message) {
    const ReportScope open;
    Display()(Caption(), ErrorReportText(message));
}

}  // namespace talvani
