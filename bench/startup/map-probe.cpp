// Starts a program and times it from exec to its first top-level window being
// mapped, as the X server reports it to a SubstructureNotify listener on the
// root window; then, once the program has settled, reads its peak memory.
//
//   map-probe SETTLE_MS PROGRAM [ARG...]
//
// Prints "map_ms=... cpu_ms=... wait_ms=... hwm_kb=... rss_kb=..." and ends the
// program: cpu_ms is the processor time its threads had used by the map, which
// other load on the machine disturbs less than the wall-clock map_ms, and
// wait_ms the time they had waited for a processor, which tells how much it
// did. Exit 1 when the program ends, or maps nothing within 30 s.
#include <X11/Xlib.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int MapTimeoutMs = 30000;
constexpr int EndTimeoutMs = 3000;

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// A "Vm...:" field of /proc/PID/status in kB; -1 if not there.
long StatusKb(pid_t pid, const char* field) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    long kb = -1;
    char line[256];
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            kb = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return kb;
}

// Processor time of all the program's threads so far, and the time they were
// ready to run but waited for a processor, from schedstat, in ms.
struct CpuTimes {
    double running = -1;
    double waiting = -1;
};

CpuTimes CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return {};
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string path = tasks + "/" + entry->d_name + "/schedstat";
        if (FILE* f = std::fopen(path.c_str(), "r")) {
            unsigned long long run = 0;
            unsigned long long wait = 0;
            if (std::fscanf(f, "%llu %llu", &run, &wait) == 2) {
                running += run;
                waiting += wait;
            }
            std::fclose(f);
        }
    }
    closedir(dir);
    return {static_cast<double>(running) / 1e6, static_cast<double>(waiting) / 1e6};
}

bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

void End(pid_t pid) {
    kill(pid, SIGTERM);
    for (double until = NowMs() + EndTimeoutMs; NowMs() < until; usleep(5000))
        if (Exited(pid))
            return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map-probe SETTLE_MS PROGRAM [ARG...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map-probe: cannot open the display\n");
        return 2;
    }
    const int xfd = ConnectionNumber(display);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    // The program's output would only disturb the timing.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const double start = NowMs();
    const int err = posix_spawnp(&pid, argv[2], &actions, nullptr, argv + 2, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        std::fprintf(stderr, "map-probe: cannot start %s: %s\n", argv[2], std::strerror(err));
        return 2;
    }

    // The window manager maps its frame on the root once the program has
    // asked for its window to be shown; override-redirect windows (menus,
    // tooltips) do not count.
    double mapped = -1;
    CpuTimes cpu;
    for (;;) {
        while (mapped < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = NowMs();
                cpu = CpuMs(pid);
            }
        }
        if (mapped >= 0)
            break;
        const double left = start + MapTimeoutMs - NowMs();
        if (left <= 0 || Exited(pid)) {
            std::fprintf(stderr, "map-probe: %s %s\n", argv[2],
                         left <= 0 ? "mapped no window" : "ended without a window");
            if (left <= 0)
                End(pid);
            return 1;
        }
        pollfd p{xfd, POLLIN, 0};
        poll(&p, 1, std::min(50, static_cast<int>(left) + 1));
    }

    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long hwm = StatusKb(pid, "VmHWM");
    const long rss = StatusKb(pid, "VmRSS");
    End(pid);
    XCloseDisplay(display);
    std::printf("map_ms=%.3f cpu_ms=%.3f wait_ms=%.3f hwm_kb=%ld rss_kb=%ld\n", mapped - start,
                cpu.running, cpu.waiting, hwm, rss);
    return 0;
}
