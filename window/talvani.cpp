#include "window/talvani.h"

#include "lookup/days.h"
#include "lookup/namedays.h"
#include "platform/core/strtoint.h"
#include "platform/core/strutils.h"
#include "platform/ui/application.h"

#include <utility>

namespace talvani {

TForm1* Form1 = nullptr;

namespace {

constexpr uint16_t FadeStep = 16;
constexpr unsigned FadePauseMs = 25;
constexpr uint32_t ClickExtensionMs = 3000;

}  // namespace

TForm1::TForm1(Clock clock, Pause pause) : clock_(std::move(clock)), pause_(std::move(pause)) {
    CreateComponents();
}

void AddSimera(const QString& text) {
    Form1->talvani->AddLine(text);
}

void AddAurio(const QString& text) {
    Form1->talvaniAurio->AddLine(text);
}

// The start-up sequence: arm the auto-close, set the date lines, fill the
// lists. An error ends it at its step.
void TForm1::FormCreate() {
    if (Application->ParamCount() == 2)
        timer->SetInterval(static_cast<uint32_t>(StrToInt(Application->ParamStr(1))));
    timer->SetEnabled(true);

    const TodayAndTomorrow days = ReadTodayAndTomorrow(clock_);
    lDateSimera->SetCaption(days.Simera.DateLine);
    lDateAurio->SetCaption(days.Aurio.DateLine);

    ReadNameDays(QString::fromLatin1(NameDayFileName), days.Simera.Pair, days.Aurio.Pair,
                 AddSimera, AddAurio);
}

void TForm1::timerTimer() {
    FadeOut();
    Application->Terminate();
}

// Steps the opacity down to nothing; the thread takes no input meanwhile.
// The last step stops at 0 whatever the opacity it starts from.
void TForm1::FadeOut() {
    uint16_t v = AlphaBlendValue();
    do {
        v = v > FadeStep ? v - FadeStep : 0;
        SetAlphaBlendValue(static_cast<uint8_t>(v));
        pause_(FadePauseMs);
    } while (v != 0);
}

// Shows how to call the program and puts off the close.
void TForm1::Label1Click() {
    const QString path = Application->ExeName();
    const qsizetype p = LastDelimiter(u"/\\", path);
    talvani->ClearLines();
    timer->SetInterval(timer->Interval() + ClickExtensionMs);
    AddSimera(QStringLiteral("Parameters: "));
    AddSimera(path.mid(p) + QStringLiteral(" <msec>"));
}

}  // namespace talvani
