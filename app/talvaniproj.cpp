#include "platform/ui/application.h"
#include "platform/ui/displayplatform.h"
#include "window/talvani.h"

#include <cstdio>

using namespace talvani;

int main(int argc, char* argv[]) {
    PreferX11UnderWayland();
    if (const std::string problem = UnreachableDisplay(); !problem.empty()) {
        std::fprintf(stderr, "talvani: %s\n", problem.c_str());
        return 1;
    }
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Talvani"));
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
