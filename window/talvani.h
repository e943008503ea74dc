#pragma once

#include "platform/core/datetime.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"
#include "platform/ui/sleep.h"
#include "platform/ui/timer.h"

namespace talvani {

// The notice: today's and tomorrow's date lines, each over its list of
// name days, under a credit line that shows the usage when clicked.
class TForm1 : public TForm {
public:
    // The clock the date lines are read from; the pause between fade steps.
    explicit TForm1(Clock clock = Now, Pause pause = Sleep);

    // Components, in the order they are created.
    TLabel* Label1;
    TLabel* lDateSimera;
    TLabel* lDateAurio;
    TLabel* Label2;
    TLabel* Label3;
    TMemo* talvani;
    TMemo* talvaniAurio;
    TTimer* timer;

    // Handlers.
    void FormCreate();
    void timerTimer();
    void Label1Click();

    void FadeOut();

private:
    void CreateComponents();

    Clock clock_;
    Pause pause_;
};

// The one main window, set before its creation handler runs.
extern TForm1* Form1;

// Append one line to the today list and to the tomorrow list.
void AddSimera(const QString& text);
void AddAurio(const QString& text);

}  // namespace talvani
