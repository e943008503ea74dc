#include "application.h"

#include "endsignals.h"
#include "errorreport.h"
#include "form.h"
#include "handlers.h"

TApplication* Application = nullptr;

namespace {

// Qt keeps references to these for the life of the application.
int qtArgc = 1;
char* qtArgv[] = {nullptr, nullptr};

// Under Wayland a window can neither place itself nor fade; where an X
// display is there too and the user has not chosen, the notice uses X11.
void PreferX11UnderWayland() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

TApplication::TApplication(int argc, char** argv) {
    QStringList params;
    for (int i = 1; i < argc; ++i)
        params << QString::fromLocal8Bit(argv[i]);
    SetParams(params);
    static char fallbackName[] = "talvani";
    qtArgv[0] = argc > 0 && argv[0] ? argv[0] : fallbackName;
    PreferX11UnderWayland();
    qapp_ = std::make_unique<QApplication>(qtArgc, qtArgv);
    // Logout, kill and Ctrl-C end the program as the close box does.
    endSignals_ = std::make_unique<EndSignals>([this] { Terminate(); });
    Application = this;
}

TApplication::~TApplication() {
    mainForm_.reset();
    Application = nullptr;
}

void TApplication::SetTitle(const QString& title) {
    title_ = title;
    QCoreApplication::setApplicationName(title);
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

// No handler runs after this and no report stays open. Before the loop
// runs, the flag alone keeps it from starting.
void TApplication::Terminate() {
    terminated_ = true;
    SetHandlersStopped(true);
    CloseErrorReports();
    if (running_)
        QCoreApplication::exit(0);
}

void TApplication::SetParams(const QStringList& params) {
    params_.clear();
    // An empty argument is skipped, like an empty pair of quotes.
    for (const QString& param : params)
        if (!param.isEmpty())
            params_ << param;
}

QString TApplication::ParamStr(int index) const {
    if (index == 0)
        return ExeName();
    return index >= 1 && index <= ParamCount() ? params_.at(index - 1) : QString();
}

QString TApplication::ExeName() const {
    return QCoreApplication::applicationFilePath();
}

void TApplication::ResetForTests() {
    mainForm_.reset();
    terminated_ = false;
    SetHandlersStopped(false);
}
