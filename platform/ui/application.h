#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

namespace talvani {

class EndSignals;
class TForm;

// The application object: title, command line, main window, event loop.
// The command line belongs to the program: Qt sees only the program's own
// name and takes its settings from the environment (QT_QPA_PLATFORM,
// QT_SCALE_FACTOR, DISPLAY). The first application object of the process
// starts Qt; `Application` names the one made last.
class TApplication {
public:
    TApplication(int argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize() {}
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    // Creates the main window: the reference is set before its creation
    // handler runs, which happens while the window is still hidden.
    template <class Form, class... Args>
    void CreateForm(Form*& reference, Args&&... args) {
        reference = new Form(std::forward<Args>(args)...);
        AdoptMainForm(reference);
    }

    // Shows the main window and dispatches events until Terminate.
    void Run();
    // Ends the event loop once the current event is done; no handler runs
    // after this and no error report stays open.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The arguments after the program's path; empty ones do not count.
    int ParamCount() const { return static_cast<int>(params_.size()); }
    QString ParamStr(int index) const;
    // The full path of the running program, as the system reports it.
    QString ExeName() const;

private:
    void AdoptMainForm(TForm* form);

    std::unique_ptr<QApplication> qapp_;
    std::unique_ptr<EndSignals> endSignals_;
    QString title_;
    QStringList params_;
    std::unique_ptr<TForm> mainForm_;
    bool terminated_ = false;
    bool running_ = false;
};

extern TApplication* Application;

}  // namespace talvani
