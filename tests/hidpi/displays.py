"""Private displays for tests that run the program from outside: an Xvfb on
a free display number, a headless Weston in a runtime directory of its own,
screenshots as pixels, and processes that end with the test whatever happens."""

import ctypes
import os
import re
import signal
import subprocess
import tempfile
import threading
import time

TALVANI = os.environ.get("TALVANI", "")


def die_with_parent():
    # Children go down with the test, even when it is killed outright.
    ctypes.CDLL(None).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def _raise_on_term(signum, frame):
    raise SystemExit(128 + signum)


# A test stopped with SIGTERM still runs its clean-ups.
signal.signal(signal.SIGTERM, _raise_on_term)


def wait_for(predicate, timeout, step=0.02):
    """Polls until predicate() is truthy; returns its last value."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(step)


def base_env(runtime_dir):
    """The environment with no display, no bus and no platform chosen."""
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_dir, LC_ALL="C.UTF-8")
    for var in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"):
        env.pop(var, None)
    return env


class Session:
    """A scratch directory with a private runtime directory, and the processes
    started in it; close() ends them, last started first, and removes it all."""

    def __init__(self):
        self._scratch = tempfile.TemporaryDirectory(prefix="talvani-display-")
        self.dir = self._scratch.name
        self.runtime = os.path.join(self.dir, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.env = base_env(self.runtime)
        self._procs = []

    def spawn(self, argv, **kw):
        kw.setdefault("env", self.env)
        kw.setdefault("stdin", subprocess.DEVNULL)
        p = subprocess.Popen(argv, preexec_fn=die_with_parent, **kw)
        self._procs.append(p)
        return p

    def close(self):
        for p in reversed(self._procs):
            if p.poll() is None:
                p.kill()
            p.wait()
            for stream in (p.stdout, p.stderr):
                if stream:
                    stream.close()
        # A contacts update that a login start left running in the background
        # may still write in the scratch home for a moment.
        for _ in range(100):
            try:
                self._scratch.cleanup()
                return
            except OSError:
                time.sleep(0.1)
        self._scratch.cleanup()

    def start_xvfb(self, width=1280, height=1024):
        """Starts an Xvfb on a free display; returns its name (":N")."""
        read_fd, write_fd = os.pipe()
        xvfb = self.spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                           "%dx%dx24" % (width, height), "-nolisten", "tcp", "-noreset"],
                          pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start (exit %r)" % xvfb.poll())
        return ":" + number

    def start_weston(self, width=1280, height=1024):
        """Starts a headless Weston that can take screenshots; returns its
        socket name, relative to the runtime directory."""
        name = "wayland-talvani"
        self.spawn(["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                    "--no-config", "--idle-time=0", "--socket=" + name,
                    "--width=%d" % width, "--height=%d" % height],
                   cwd=self.dir, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: os.path.exists(os.path.join(self.runtime, name)), 10):
            raise RuntimeError("weston made no socket")
        return name

    def write_names(self, lines):
        """Writes menoli.dat, UTF-8, in the scratch directory."""
        with open(os.path.join(self.dir, "menoli.dat"), "w", encoding="utf-8") as f:
            f.write("".join(line + "\n" for line in lines))

    def launch(self, args, env, stderr=subprocess.DEVNULL):
        """Starts the program in the scratch directory."""
        if not TALVANI or not os.access(TALVANI, os.X_OK):
            raise RuntimeError("TALVANI must name the built program, got %r" % TALVANI)
        return self.spawn([TALVANI, *args], cwd=self.dir, env=env,
                          stdout=subprocess.DEVNULL, stderr=stderr, text=True)

    def tool(self, *argv, env=None):
        """Runs a tool to its end; returns its standard output, '' on failure."""
        r = subprocess.run(argv, env=env or self.env, cwd=self.dir, capture_output=True,
                           text=True, timeout=20)
        return r.stdout if r.returncode == 0 else ""


def wait_exit(process, timeout):
    """Waits for the process to end; returns the moment it ended, or None."""
    ended = []

    def reap():
        process.wait()  # blocking, so the moment is close to the real end
        ended.append(time.monotonic())

    threading.Thread(target=reap, daemon=True).start()
    return wait_for(lambda: ended, timeout, 0.005) and ended[0]


class Image:
    """RGB pixels of a screenshot."""

    def __init__(self, ppm):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not m:
            raise ValueError("not a binary PPM")
        self.width, self.height = int(m.group(1)), int(m.group(2))
        self.data = ppm[m.end():m.end() + self.width * self.height * 3]

    @classmethod
    def from_png(cls, path):
        return cls(subprocess.run(["pngtopnm", path], capture_output=True, check=True).stdout)

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def distance(a, b):
    return max(abs(p - q) for p, q in zip(a, b))


def count_near(image, box, colour, tolerance=24):
    """Pixels within tolerance of colour in box = (x, y, width, height)."""
    x0, y0, w, h = box
    return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
               if distance(image.at(x, y), colour) <= tolerance)
