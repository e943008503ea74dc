#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/displayplatform.h"
#include "platform/ui/errorreport.h"
#include "platform/ui/handlers.h"
#include "platform/ui/reportscope.h"
#include "platform/ui/timer.h"
#include "reportrecorder.h"
#include "testapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <vector>

namespace talvani {

namespace {

TEST(Handlers, ErrorsGoToTheReportAndTheProgramGoesOn) {
    const TestApplication app({});
    const ReportRecorder recorder;
    RunHandler([] { throw EInOutError::FromErrno(ENOENT); });
    RunHandler([] { throw std::runtime_error("plain failure"); });
    RunHandler([] {});
    EXPECT_EQ(recorder.Reports(), (std::vector<Report>{{"Talvani", "File not found."},
                                                      {"Talvani", "plain failure."}}));
}

TEST(Handlers, NoneRunsOnceTheProgramEnds) {
    const TestApplication app({});
    Application->Terminate();
    bool ran = false;
    RunHandler([&] { ran = true; });
    EXPECT_FALSE(ran);
}

// The real report: a critical message box with one OK button, captioned with
// the application title, that shows its text as plain text.
TEST(ErrorReport, IsAPlainTextCriticalBox) {
    const TestApplication app({});
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    ShowErrorReport(QStringLiteral("<b>bold</b>"));
    EXPECT_EQ(caption, QStringLiteral("Talvani"));
    EXPECT_EQ(text, QStringLiteral("<b>bold</b>."));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// A report may come while the user types into another window: it stays
// modal and above the others, and leaves them the keyboard.
TEST(ErrorReport, ModalAndAboveWithoutTakingTheFocus) {
    const TestApplication app({});
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowFlags flags;
    bool showsWithoutActivating = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        modality = box->windowModality();
        flags = box->windowFlags();
        showsWithoutActivating = box->testAttribute(Qt::WA_ShowWithoutActivating);
        box->accept();
    });
    ShowErrorReport(QStringLiteral("x"));
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(showsWithoutActivating);
}

// The real message box, open when the program is told to end, closes.
TEST(ErrorReport, TerminateClosesAnOpenReport) {
    const TestApplication app({});
    bool boxWasOpen = false;
    QTimer::singleShot(0, [&] {
        boxWasOpen = QApplication::activeModalWidget() != nullptr;
        Application->Terminate();
    });
    ShowErrorReport(QStringLiteral("x"));
    EXPECT_TRUE(boxWasOpen);
    EXPECT_FALSE(ReportScope::Open());
}

// A timer that falls due under a report fires once, when the last report
// is dismissed; one destroyed meanwhile is not called back.
TEST(ErrorReport, TimersDueMeanwhileFireWhenDismissed) {
    const TestApplication app({});
    std::vector<const char*> fired;
    TTimer kept(nullptr);
    auto gone = std::make_unique<TTimer>(nullptr);
    for (TTimer* timer : {&kept, gone.get()}) {
        timer->SetInterval(10);
        timer->SetEnabled(true);
    }
    kept.OnTimer = [&] { fired.push_back("kept"); kept.SetEnabled(false); };
    gone->OnTimer = [&] { fired.push_back("gone"); };
    {
        const ReportScope outer;
        {
            const ReportScope inner;
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 60)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_TRUE(fired.empty()) << "fired under an open report";
        gone.reset();
    }
    EXPECT_EQ(fired, std::vector<const char*>{"kept"});
}

TEST(EndSignals, TerminateFromTheEventLoop) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        const TestApplication app({});
        ASSERT_EQ(::raise(signal), 0);
        ASSERT_FALSE(Application->Terminated()) << "terminated inside the signal handler";
        QApplication::processEvents();
        EXPECT_TRUE(Application->Terminated()) << "signal " << signal;
    }
}

struct OpacityCase {
    const char* platform;
    bool hasOpacity;
};

// Every Wayland platform lacks window opacity, not only the one named
// "wayland": Qt would say so at each step of the fade.
const OpacityCase OpacityCases[] = {
    {"xcb", true},
    {"wayland", false},
    {"wayland-egl", false},
    {"wayland-xcomposite-glx", false},
};

void PrintTo(const OpacityCase& c, std::ostream* os) { *os << c.platform; }

class OpacityTable : public testing::TestWithParam<OpacityCase> {};

TEST_P(OpacityTable, OfThePlatform) {
    EXPECT_EQ(HasWindowOpacity(GetParam().platform), GetParam().hasOpacity);
}

INSTANTIATE_TEST_SUITE_P(Platforms, OpacityTable, testing::ValuesIn(OpacityCases), [](const auto& info) {
    std::string name = info.param.platform;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace

}  // namespace talvani
