#include "platform/ui/application.h"

#include "platform/core/arguments.h"
#include "platform/core/translations.h"
#include "platform/ui/endsignals.h"
#include "platform/ui/errorreport.h"
#include "platform/ui/form.h"
#include "platform/ui/handlers.h"

namespace talvani {

TApplication* Application = nullptr;

namespace {

// Qt keeps references to these for the life of the application.
int qtArgc = 1;
char* qtArgv[] = {nullptr, nullptr};

}  // namespace

TApplication::TApplication(int argc, char** argv) {
    // An empty argument is skipped, like an empty pair of quotes.
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '\0')
            params_ << ArgumentText(argv[i]);
    if (!QCoreApplication::instance()) {
        static char fallbackName[] = "talvani";
        qtArgv[0] = argc > 0 && argv[0] ? argv[0] : fallbackName;
        qapp_ = std::make_unique<QApplication>(qtArgc, qtArgv);
        InstallTranslations(*qapp_);
    }
    // Logout, kill and Ctrl-C end the program as the close box does.
    endSignals_ = std::make_unique<EndSignals>([this] { Terminate(); });
    SetHandlersStopped(false);
    Application = this;
}

TApplication::~TApplication() {
    mainForm_.reset();
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const QString& title) {
    title_ = title;
    QCoreApplication::setApplicationName(title);
    SetErrorReportCaption(title);
}

void TApplication::AdoptMainForm(TForm* form) {
    mainForm_.reset(form);
    form->OnClose = [this] { Terminate(); };
    // What a taskbar shows for the program, where it reads the icon name.
    form->setWindowIconText(title_);
    form->DoCreate();
}

void TApplication::Run() {
    if (terminated_ || !mainForm_)
        return;
    mainForm_->show();
    running_ = true;
    QApplication::exec();
    running_ = false;
}

// Before the loop runs, the flag alone keeps it from starting.
void TApplication::Terminate() {
    terminated_ = true;
    SetHandlersStopped(true);
    CloseErrorReports();
    if (running_)
        QCoreApplication::exit(0);
}

QString TApplication::ParamStr(int index) const {
    if (index == 0)
        return ExeName();
    return index >= 1 && index <= ParamCount() ? params_.at(index - 1) : QString();
}

QString TApplication::ExeName() const {
    return QCoreApplication::applicationFilePath();
}

}  // namespace talvani
