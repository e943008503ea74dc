#include "movable/installeddata.h"

#include <ctime>

using namespace std::chrono;

std::filesystem::path RunningProgram(const char* argv0) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        program = std::filesystem::absolute(argv0, error);
    return program;
}

std::filesystem::path ProgramFolder(const char* argv0) {
    return RunningProgram(argv0).parent_path();
}

std::filesystem::path InstalledDataFolder(const char* argv0) {
    return ProgramFolder(argv0) / TALVANI_SHARE_FROM_BIN / "talvani";
}

year_month_day LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
            day(static_cast<unsigned>(local.tm_mday))};
}
