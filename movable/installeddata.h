#pragma once

#include <chrono>
#include <filesystem>

// The running program's own path: /proc/self/exe, or where that cannot be
// read, argv0 made absolute.
std::filesystem::path RunningProgram(const char* argv0);

// The folder of the running program.
std::filesystem::path ProgramFolder(const char* argv0);

// The installed data folder (share/talvani), found from the running
// program's own place, so that a copy installed under any prefix reads its
// own data; argv0 stands in where /proc/self/exe cannot be read.
std::filesystem::path InstalledDataFolder(const char* argv0);

// Today by the local clock.
std::chrono::year_month_day LocalToday();
