#include "tools/login/report.h"

#include <cstdio>

namespace talvani {

void Report(const std::string& message) {
    std::fputs(("talvani-login: " + message + '\n').c_str(), stderr);
}

}  // namespace talvani
