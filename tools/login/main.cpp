#include "base/commandline.h"
#include "base/installation.h"
#include "tools/login/logincommand.h"
#include "tools/login/loginstart.h"
#include "tools/login/userfolders.h"
#include "base/today.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace talvani;

int main(int argc, char* argv[]) {
    return RunProgram("talvani-login", [&] {
        const LoginCommand command = ParseLoginCommand({argv + std::min(argc, 1), argv + argc});
        if (const std::optional<int> status = AnswerCommonCommand(command, LoginUsage))
            return *status;
        const Installation installation = InstallationOf(RunningProgram(argc > 0 ? argv[0] : "talvani-login"));
        const UserFolders folders = UserFoldersOf([](const char* name) { return std::getenv(name); });
        return LoginStart(command, installation, folders, LocalToday());
    });
}
