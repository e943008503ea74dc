#include "platform/ui/displayplatform.h"
#include "base/translate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace talvani {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsWayland(std::string_view platform) {
    return platform.starts_with("wayland");
}

// The platforms Qt tries, in order, as it picks them: QT_QPA_PLATFORM, a
// list separated by ';' whose entries may carry options after ':'; without
// it, Wayland first in a Wayland session, and X11, Qt's default on Linux.
std::vector<std::string> PlatformsQtTries() {
    std::string chosen = Environment("QT_QPA_PLATFORM");
    if (chosen.empty())
        chosen = Environment("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    std::vector<std::string> platforms;
    for (size_t start = 0; start <= chosen.size();) {
        const size_t end = std::min(chosen.find(';', start), chosen.size());
        const std::string entry = chosen.substr(start, end - start);
        platforms.push_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return platforms;
}

// The X display of DISPLAY, as Qt's xcb platform opens it; empty when it answers.
std::string XDisplayProblem() {
    const std::string display = Environment("DISPLAY");
    if (display.empty())
        return Tr("an X display (DISPLAY is not set)");
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return failed ? Formatted(Tr("the display \"%s\""), display) : "";
}

// The compositor's socket as libwayland finds it: WAYLAND_DISPLAY, by
// default wayland-0, in XDG_RUNTIME_DIR unless it is a path of its own.
// Empty when it answers.
std::string WaylandDisplayProblem() {
    // A socket handed down already connected; opening it here would use it up.
    if (!Environment("WAYLAND_SOCKET").empty())
        return "";
    std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    std::string described = Formatted(Tr("the Wayland display \"%s\""), name);
    std::string path = name;
    if (!name.starts_with('/')) {
        const std::string runtimeDir = Environment("XDG_RUNTIME_DIR");
        if (runtimeDir.empty())
            return Formatted(Tr("%s (XDG_RUNTIME_DIR is not set)"), described);
        path = runtimeDir + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return described;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return answers ? "" : described;
}

}  // namespace

void PreferX11UnderWayland() {
    if (Environment("QT_QPA_PLATFORM").empty() && !Environment("WAYLAND_DISPLAY").empty() &&
        !Environment("DISPLAY").empty())
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
}

std::string UnreachableDisplay() {
    std::string tried;
    for (const std::string& platform : PlatformsQtTries()) {
        std::string problem;
        if (platform == "xcb")
            problem = XDisplayProblem();
        else if (IsWayland(platform))
            problem = WaylandDisplayProblem();
        if (problem.empty())
            return "";
        tried = tried.empty() ? Formatted(Tr("cannot open %s"), problem) : Formatted(Tr("%s nor %s"), tried, problem);
    }
    return tried;
}

bool HasWindowOpacity(std::string_view platformName) {
    return !IsWayland(platformName);
}

}  // namespace talvani
