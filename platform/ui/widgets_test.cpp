#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/displayplatform.h"
#include "platform/ui/errorreport.h"
#include "platform/ui/handlers.h"
#include "platform/ui/memo.h"
#include "platform/ui/reportscope.h"
#include "platform/ui/timer.h"
#include "reportrecorder.h"
#include "testapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <vector>

namespace talvani {

namespace {

// Each line of the memo's document, as (top, bottom) in the viewport.
std::vector<std::pair<qreal, qreal>> VisualLines(const TMemo& memo) {
    std::vector<std::pair<qreal, qreal>> lines;
    static_cast<void>(memo.document()->size());  // lays the whole text out
    const int scrolled = memo.verticalScrollBar()->value();
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF r = layout->lineAt(i).rect().translated(layout->position());
            lines.emplace_back(r.top() - scrolled, r.bottom() - scrolled);
        }
    }
    return lines;
}

// A list of the notice as the window lays it out: a line is in view whole
// or not at all, wherever the wheel leaves it, and while lines follow below
// a mark says so, to the eye and to a screen reader.
TEST(Memo, WholeLinesAndAMarkWhileMoreFollow) {
    const TestApplication app({});
    for (const bool bevel : {false, true}) {
        SCOPED_TRACE(bevel ? "with the bevel" : "without");
        TMemo memo(nullptr);
        memo.SetBounds(0, 0, 393, 105);
        memo.SetFont({QStringLiteral("Verdana"), 24, true, false, QColor(169, 255, 40)});
        memo.SetBottomBevel(bevel);
        memo.show();
        const auto wholeInView = [&] {
            for (const auto& [top, bottom] : VisualLines(memo)) {
                // Less than a pixel is no line.
                const int height = memo.viewport()->height();
                if (bottom > 1 && top < height - 1 && (top < -1 || bottom > height + 1))
                    return false;
            }
            return true;
        };

        memo.AddLine(QStringLiteral("Σάββας"));
        QApplication::processEvents();
        EXPECT_FALSE(memo.MoreFollows());
        EXPECT_EQ(memo.accessibleDescription(), QString());
        EXPECT_TRUE(wholeInView());

        for (const char* line : {"Βασίλειος, Βασιλική, Βασίλης (Αγίου Βασιλείου)", "Εμμέλεια (Αγίας Εμμελείας)",
                                 "(Περιτομή του Κυρίου)", "Τέλος"})
            memo.AddLine(QString::fromUtf8(line));
        QApplication::processEvents();
        const int lines = static_cast<int>(VisualLines(memo).size());
        ASSERT_GT(lines, 4);
        EXPECT_TRUE(memo.MoreFollows());
        EXPECT_EQ(memo.accessibleDescription(), QStringLiteral("συνεχίζεται παρακάτω"));
        EXPECT_TRUE(wholeInView());
        // However far a step goes, down and up.
        QScrollBar* bar = memo.verticalScrollBar();
        for (const int step : {1, 13, 60, 1, -1, -60, 7}) {
            SCOPED_TRACE(step);
            bar->setValue(bar->value() + step);
            EXPECT_TRUE(wholeInView());
        }
        int steps = 0;
        for (; memo.MoreFollows() && steps < lines; ++steps)
            bar->setValue(bar->value() + 1);
        EXPECT_LT(steps, lines) << "the end never came into view";
        EXPECT_TRUE(wholeInView());
        EXPECT_EQ(memo.accessibleDescription(), QString());
        memo.ClearLines();
        EXPECT_FALSE(memo.MoreFollows());
    }
}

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
