#include "lookup/days.h"
#include "platform/ui/application.h"
#include "platform/ui/sleep.h"
#include "reportrecorder.h"
#include "tempdir.h"
#include "testapplication.h"
#include "window/talvani.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>

namespace talvani {

namespace {

// Every test stands on Monday 5 December 2022, in the program's own locale
// settings; lines for that day and the next are found through these.
const QDateTime Monday5December(QDate(2022, 12, 5), QTime(9, 30));
const Clock FixedClock = [] { return Monday5December; };
const Pause NoPause = [](unsigned) {};

// Creates the main window in a scratch working directory, recording the
// error reports instead of showing them.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.Path(QString()));
    }

    void TearDown() override {
        Form1 = nullptr;
        app_.reset();
        QDir::setCurrent(previousDir_);
    }

    void WriteNameDays(const QByteArray& bytes) {
        dir_.Write(QStringLiteral("menoli.dat"), bytes);
    }

    // A fresh application with this command line, and its main window.
    void Create(const QStringList& args, const Pause& pause = NoPause) {
        Form1 = nullptr;
        app_.reset();
        app_ = std::make_unique<TestApplication>(args);
        Application->CreateForm(Form1, FixedClock, pause);
    }

    const std::vector<Report>& Reports() const { return recorder_.Reports(); }

    TempDir dir_;
    QString previousDir_;
    ReportRecorder recorder_;
    std::unique_ptr<TestApplication> app_;
};

const QByteArray SampleFile =
    "1205Σάββας\r\n"
    "1206Νικόλαος, Νικολέτα\r\n"
    "1205Διογένης\r\n"
    "0101Βασίλειος\r\n";

const QString DesignSimera = QStringLiteral("ειδοποιήσεις για σήμερα:");
const QString DesignAurio = QStringLiteral("ειδοποιήσεις για αύριο:");

struct StartCase {
    const char* name;
    QStringList args;
    std::optional<QByteArray> file;  // nullopt: no menoli.dat
    QStringList simera;
    QStringList aurio;
    bool datesSet;
    bool timerEnabled;
    uint32_t interval;
    QString error;  // the report's text; empty when none
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const StartCase StartCases[] = {
    {"NoArguments", {}, SampleFile, {"Σάββας", "Διογένης"}, {"Νικόλαος, Νικολέτα"},
     true, true, 3000, {}},
    {"TwoArgumentsSetTheInterval", {"10000", "x"}, SampleFile, {"Σάββας", "Διογένης"},
     {"Νικόλαος, Νικολέτα"}, true, true, 10000, {}},
    {"OneArgumentIsIgnored", {"10000"}, SampleFile, {"Σάββας", "Διογένης"},
     {"Νικόλαος, Νικολέτα"}, true, true, 3000, {}},
    {"ThreeArgumentsAreIgnored", {"10000", "x", "y"}, SampleFile, {"Σάββας", "Διογένης"},
     {"Νικόλαος, Νικολέτα"}, true, true, 3000, {}},
    {"HexWithDollar", {"$FF", "x"}, "", {}, {}, true, true, 255, {}},
    {"HexWithX", {"x10", "x"}, "", {}, {}, true, true, 16, {}},
    {"LeadingBlank", {" 42", "x"}, "", {}, {}, true, true, 42, {}},
    {"NegativeBecomesUnsigned", {"-1", "x"}, "", {}, {}, true, true, 4294967295u, {}},
    {"ZeroKeepsTheTimerSilent", {"0", "x"}, "", {}, {}, true, true, 0, {}},
    {"EmptyArgumentIsSkipped", {"", "500", "x"}, "", {}, {}, true, true, 500, {}},
    {"BadIntervalStopsEverything", {"abc", "x"}, SampleFile, {}, {}, false, false, 3000,
     "'abc' is not a valid integer value."},
    {"MissingFile", {}, std::nullopt, {}, {}, true, true, 3000, "File not found."},
    {"BadLineKeepsEarlierLines", {}, "1206Νικόλαος\n1205Σάββας\n12x\n1205Διογένης\n",
     {"Σάββας"}, {"Νικόλαος"}, true, true, 3000, "'x' is not a valid integer value."},
};

class StartTable : public WindowTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartTable, WhatTheWindowOpensWith) {
    const StartCase& c = GetParam();
    if (c.file)
        WriteNameDays(*c.file);
    Create(c.args);

    EXPECT_EQ(Form1->talvani->Lines(), c.simera);
    EXPECT_EQ(Form1->talvaniAurio->Lines(), c.aurio);
    EXPECT_EQ(Form1->timer->Enabled(), c.timerEnabled);
    EXPECT_EQ(Form1->timer->Interval(), c.interval);
    const FormatSettings& names = DefaultFormatSettings();
    if (c.datesSet) {
        EXPECT_EQ(Form1->lDateSimera->Caption(),
                  FormatDateTime(QString::fromLatin1(DateLinePattern), Monday5December, names));
        EXPECT_EQ(Form1->lDateAurio->Caption(),
                  FormatDateTime(QString::fromLatin1(DateLinePattern), Monday5December.addDays(1), names));
    } else {
        EXPECT_EQ(Form1->lDateSimera->Caption(), DesignSimera);
        EXPECT_EQ(Form1->lDateAurio->Caption(), DesignAurio);
    }
    std::vector<Report> expected;
    if (!c.error.isEmpty())
        expected.push_back({QStringLiteral("Talvani"), c.error});
    EXPECT_EQ(Reports(), expected);
    // Nothing shows before the start-up sequence is done.
    EXPECT_FALSE(Form1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, StartTable, testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, TextsAreShownAsPlainText) {
    const QString markup = QStringLiteral("<b>x</b> <img src=\"a.png\"> &amp;");
    WriteNameDays("1205" + markup.toUtf8() + "\n");
    Create({});
    EXPECT_EQ(Form1->talvani->toPlainText(), markup);
    EXPECT_TRUE(Form1->talvani->toHtml().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    for (TLabel* label : {Form1->Label1, Form1->lDateSimera, Form1->lDateAurio, Form1->Label2, Form1->Label3})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(WindowTest, MoreLinesThanFitKeepTheFirstInSight) {
    QByteArray file;
    for (int i = 1; i <= 12; ++i)
        file += "1205Γραμμή " + QByteArray::number(i) + "\n";
    WriteNameDays(file);
    Create({});
    Form1->show();
    QApplication::processEvents();
    EXPECT_EQ(Form1->talvani->Lines().size(), 12);
    EXPECT_EQ(Form1->talvani->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Form1->talvani->cursorForPosition(QPoint(5, 5)).block().text(), QStringLiteral("Γραμμή 1"));
    Form1->hide();
}

TEST_F(WindowTest, AppendingToTheLists) {
    WriteNameDays("");
    Create({});
    AddSimera(QStringLiteral("α"));
    AddSimera(QString());
    AddAurio(QStringLiteral("β"));
    EXPECT_EQ(Form1->talvani->Lines(), (QStringList{"α", ""}));
    EXPECT_EQ(Form1->talvani->toPlainText(), QStringLiteral("α\n"));
    EXPECT_EQ(Form1->talvaniAurio->Lines(), QStringList{"β"});
}

TEST_F(WindowTest, DesignedLayout) {
    WriteNameDays("");
    Create({});
    EXPECT_EQ(Form1->size(), QSize(392, 313));
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
    EXPECT_EQ(Form1->pos(), QPoint(465, 111));
    EXPECT_EQ(Form1->AlphaBlendValue(), 240);
    EXPECT_TRUE(Form1->AlphaBlend());
    EXPECT_FALSE(Form1->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form1->palette().color(QPalette::Window), QColor(53, 38, 83));

    const std::vector<std::pair<QWidget*, QRect>> fixed = {
        {Form1->lDateSimera, {64, 28, 281, 25}}, {Form1->lDateAurio, {64, 172, 281, 25}},
        {Form1->Label2, {8, 37, 49, 17}},        {Form1->Label3, {16, 181, 49, 17}},
        {Form1->talvani, {0, 56, 393, 105}},     {Form1->talvaniAurio, {0, 200, 393, 105}},
    };
    for (const auto& [widget, rect] : fixed)
        EXPECT_EQ(widget->geometry(), rect) << widget->metaObject()->className();
    // The credit line keeps its place and fits its text.
    EXPECT_EQ(Form1->Label1->pos(), QPoint(56, 8));
    EXPECT_EQ(Form1->Label1->size(), Form1->Label1->sizeHint());
    EXPECT_TRUE(Form1->Label1->font().underline());

    EXPECT_EQ(Form1->Label2->Caption(), QStringLiteral("Σήμερα,"));
    EXPECT_EQ(Form1->Label3->Caption(), QStringLiteral("Αύριο,"));
    for (TMemo* memo : {Form1->talvani, Form1->talvaniAurio}) {
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->focusPolicy(), Qt::ClickFocus);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_TRUE(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        EXPECT_EQ(memo->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    }
    EXPECT_EQ(Form1->talvani->palette().color(QPalette::Base), QColor(68, 53, 87));
    EXPECT_EQ(Form1->talvaniAurio->palette().color(QPalette::Base), QColor(49, 49, 91));
}

TEST_F(WindowTest, UsageNoteOnClick) {
    WriteNameDays("1205Σάββας\n");
    Create({});
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QStringList usage = {QStringLiteral("Parameters: "), exe + QStringLiteral(" <msec>")};

    Form1->Label1Click();
    EXPECT_EQ(Form1->talvani->Lines(), usage);
    EXPECT_EQ(Form1->timer->Interval(), 6000u);
    Form1->Label1Click();
    EXPECT_EQ(Form1->talvani->Lines(), usage);
    EXPECT_EQ(Form1->timer->Interval(), 9000u);
    EXPECT_EQ(Form1->talvani->toPlainText(), usage.join(u'\n'));
    EXPECT_TRUE(Form1->timer->Enabled());
}

TEST_F(WindowTest, ClickWithIntervalZeroStartsACountdown) {
    WriteNameDays("");
    Create({"0", "x"});
    Form1->Label1Click();
    EXPECT_TRUE(Form1->timer->Enabled());
    EXPECT_EQ(Form1->timer->Interval(), 3000u);
}

TEST_F(WindowTest, ClickWhenNeverArmedOnlyGrowsTheInterval) {
    WriteNameDays("");
    Create({"abc", "x"});
    Form1->Label1Click();
    EXPECT_FALSE(Form1->timer->Enabled());
    EXPECT_EQ(Form1->timer->Interval(), 6000u);
}

TEST_F(WindowTest, FadeStepsDownTo0ThenEnds) {
    WriteNameDays("");
    std::vector<int> opacities;
    std::vector<unsigned> pauses;
    Create({}, [&](unsigned ms) {
        pauses.push_back(ms);
        opacities.push_back(Form1->AlphaBlendValue());
    });
    Form1->timerTimer();
    EXPECT_EQ(opacities, (std::vector<int>{224, 208, 192, 176, 160, 144, 128, 112, 96, 80, 64,
                                           48, 32, 16, 0}));
    EXPECT_EQ(pauses, std::vector<unsigned>(15, 25));
    EXPECT_TRUE(Application->Terminated());
}

// The fade ends at 0 from any opacity, in steps of 16 with a pause after each.
struct FadeCase {
    const char* name;
    uint8_t from;
    std::vector<int> opacities;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

const FadeCase FadeCases[] = {
    {"FromTheDesignValue", 240, {224, 208, 192, 176, 160, 144, 128, 112, 96, 80, 64, 48, 32, 16, 0}},
    {"NotAMultipleOf16", 40, {24, 8, 0}},
    {"Full", 255, {239, 223, 207, 191, 175, 159, 143, 127, 111, 95, 79, 63, 47, 31, 15, 0}},
    {"BelowOneStep", 5, {0}},
    {"AlreadyTransparent", 0, {0}},
};

class FadeTable : public WindowTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTable, StepsDownTo0AndStops) {
    WriteNameDays("");
    std::vector<int> opacities;
    Create({}, [&](unsigned ms) {
        EXPECT_EQ(ms, 25u);
        opacities.push_back(Form1->AlphaBlendValue());
    });
    Form1->SetAlphaBlendValue(GetParam().from);
    Form1->FadeOut();
    EXPECT_EQ(opacities, GetParam().opacities);
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeTable, testing::ValuesIn(FadeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the program is ending nothing of it runs: no click, no timer.
TEST_F(WindowTest, NoHandlerRunsAfterTheFade) {
    WriteNameDays("1205Σάββας\n");
    Create({"1", "x"});
    Form1->timerTimer();
    Form1->Label1->Click();
    EXPECT_EQ(Form1->talvani->Lines(), QStringList{"Σάββας"});
    EXPECT_EQ(Form1->timer->Interval(), 1u);
}

TEST_F(WindowTest, ScreenReadersSeeANotificationWithAPressableCreditLine) {
    WriteNameDays("1205Σάββας\n");
    Create({"0", "x"});
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Notification);

    QAccessibleInterface* date = QAccessible::queryAccessibleInterface(Form1->lDateSimera);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(QAccessible::Name), Form1->lDateSimera->Caption());
    EXPECT_FALSE(date->actionInterface() && !date->actionInterface()->actionNames().isEmpty());

    QAccessibleInterface* credit = QAccessible::queryAccessibleInterface(Form1->Label1);
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->role(), QAccessible::StaticText);
    EXPECT_EQ(credit->text(QAccessible::Name), Form1->Label1->Caption());
    ASSERT_NE(credit->actionInterface(), nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    EXPECT_EQ(credit->actionInterface()->actionNames(), QStringList{press});
    credit->actionInterface()->doAction(press);
    EXPECT_EQ(Form1->talvani->Lines().size(), 2);
    EXPECT_EQ(Form1->talvani->Lines().first(), QStringLiteral("Parameters: "));
    EXPECT_EQ(Form1->timer->Interval(), 3000u);
}

// One entry is one list line, whatever characters it holds.
TEST_F(WindowTest, LineBreakingCharactersShowAsBlanks) {
    WriteNameDays("");
    Create({});
    Form1->show();
    for (const char16_t c : {u'\v', u'\f', u'\r', u'\n', char16_t(0x85), char16_t(0x2028),
                             char16_t(0x2029), char16_t(0xFDD0), char16_t(0xFDD1)}) {
        Form1->talvani->ClearLines();
        const QString entry = QStringLiteral("α") + QChar(c) + QStringLiteral("β");
        AddSimera(entry);
        QApplication::processEvents();
        EXPECT_EQ(Form1->talvani->Lines(), QStringList{entry});
        EXPECT_EQ(Form1->talvani->toPlainText(), QStringLiteral("α β")) << "U+" << std::hex << int(c);
        const QTextBlock block = Form1->talvani->document()->firstBlock();
        EXPECT_EQ(Form1->talvani->document()->blockCount(), 1);
        EXPECT_EQ(block.layout()->lineCount(), 1) << "U+" << std::hex << int(c);
    }
    Form1->hide();
}

// The today list's bottom edge: a light row over a dark one.
TEST_F(WindowTest, BottomBevelIsLightOverDark) {
    WriteNameDays("");
    Create({});
    const QImage image = Form1->talvani->grab().toImage();
    const int h = image.height();
    const QPalette& palette = Form1->talvani->palette();
    EXPECT_EQ(image.pixel(100, h - 2), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(100, h - 1), palette.color(QPalette::Dark).rgb());
}

TEST_F(WindowTest, CloseBoxEndsTheProgram) {
    WriteNameDays("");
    Create({});
    Form1->close();
    EXPECT_TRUE(Application->Terminated());
}

}  // namespace

}  // namespace talvani
