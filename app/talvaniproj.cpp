#include "platform/ui/application.h"
#include "window/talvani.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Talvani"));
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
