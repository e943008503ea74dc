#include "tools/login/report.h"

#include "base/commandline.h"

namespace talvani {

void Report(const std::string& message) {
    Say(message);
}

}  // namespace talvani
