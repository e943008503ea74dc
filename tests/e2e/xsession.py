"""A private X display (Xvfb + openbox) and the program under test, driven
from outside with the standard X tools."""

import os
import re
import subprocess
import threading
import time
import unittest

# Process and polling helpers shared with the other display tests.
from displays import Session, wait_for

TALVANI = os.environ.get("TALVANI", "")
XGRAB = os.environ.get("XGRAB", "")

MAIN_CAPTION = "Talvani, εορτολόγιο – ομάδα Talvani"
BOX_CAPTION = "Talvani"
CLIENT_W, CLIENT_H = 392, 313


def opacity(value):
    """_NET_WM_WINDOW_OPACITY for an alpha-blend value 0..255."""
    return round(value / 255 * 0xFFFFFFFF)


class OpacitySpy:
    """Records every value of a window's _NET_WM_WINDOW_OPACITY as xprop -spy sees it."""

    def __init__(self, session, window):
        self.values = []
        self._proc = session.spawn(
            ["xprop", "-spy", "-notype", "-id", str(window), "_NET_WM_WINDOW_OPACITY"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        # The first line is the value at the start.
        if not wait_for(lambda: self.values, 5):
            raise AssertionError("xprop -spy printed nothing")

    def _read(self):
        for line in self._proc.stdout:
            m = re.search(r"= (\d+)", line)
            self.values.append(int(m.group(1)) if m else None)

    def stop(self):
        """Ends the spy and returns the values seen, repeats collapsed."""
        time.sleep(0.2)
        self._proc.kill()
        self._proc.wait()
        self._reader.join(5)
        seen = []
        for v in self.values:
            if not seen or seen[-1] != v:
                seen.append(v)
        return seen


class XTestCase(unittest.TestCase):
    """Each test gets its own Xvfb + openbox and a scratch directory; all are
    torn down whatever happens."""

    def setUp(self):
        if not TALVANI or not os.access(TALVANI, os.X_OK):
            self.fail("TALVANI must name the built program, got %r" % TALVANI)
        self.session = Session()
        self.addCleanup(self.session.close)
        self._programs = []
        self.scratch = self.session.dir
        self.env = self.session.env
        self.env.update(HOME=self.scratch, QT_QPA_PLATFORM="xcb",
                        XDG_CONFIG_HOME=os.path.join(self.scratch, "config"),
                        XDG_CACHE_HOME=os.path.join(self.scratch, "cache"))
        self._start_display()

    # Processes

    def spawn(self, argv, **kw):
        return self.session.spawn(argv, **kw)

    def _start_display(self):
        try:
            self.env["DISPLAY"] = self.session.start_xvfb()
        except RuntimeError as e:
            self.fail(str(e))
        self.spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        if not wait_for(self._wm_running, 10, 0.05):
            self.fail("openbox did not take over the display")

    def _wm_running(self):
        """openbox has taken over the display and is handling requests. It
        can leave an event that comes while it starts unread until another
        wakes it, so a window mapped just then would wait for ever: asking
        for a desktop count, again until it is set, proves it is past that."""
        out = self.tool("xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK", check=False)
        if "window id" not in out:
            return False
        self.tool("wmctrl", "-n", "2", check=False)
        out = self.tool("xprop", "-root", "-notype", "_NET_NUMBER_OF_DESKTOPS", check=False)
        return out.strip().endswith("= 2")

    def tool(self, *argv, check=True):
        r = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=20)
        if check and r.returncode != 0:
            raise AssertionError("%s failed (%d): %s" % (" ".join(argv), r.returncode,
                                                       r.stderr.strip()))
        return r.stdout

    # The program

    def write_names(self, lines):
        """Writes menoli.dat in the scratch directory; None leaves it out."""
        path = os.path.join(self.scratch, "menoli.dat")
        if os.path.exists(path):
            os.remove(path)
        if lines is not None:
            with open(path, "w", encoding="utf-8") as f:
                f.write("".join(line + "\n" for line in lines))

    def launch(self, *args):
        """Starts the program in the scratch directory; returns the process and a
        moment certainly before it started. One left by a failed case is ended first."""
        for p in self._programs:
            if p.poll() is None:
                p.kill()
                p.wait()
        wait_for(lambda: not self.windows(MAIN_CAPTION) and not self.windows(BOX_CAPTION), 5)
        before = time.monotonic()
        p = self.spawn([TALVANI, *args], cwd=self.scratch, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        self._programs.append(p)
        return p, before

    def windows(self, caption):
        """Viewable windows of the program whose _NET_WM_NAME is caption."""
        ids = self.tool("xdotool", "search", "--onlyvisible", "--classname", "^talvani$",
                        check=False).split()
        return [int(w) for w in ids if self.prop(w, "_NET_WM_NAME") == '"%s"' % caption]

    def wait_window(self, caption, process, timeout=10):
        found = wait_for(lambda: self.windows(caption) or process.poll() is not None, timeout)
        if process.poll() is not None:
            self.fail("the program ended (exit %d) before showing %r"
                      % (process.returncode, caption))
        if not found:
            self.fail("no window %r within %d s" % (caption, timeout))
        self.assertEqual(len(found), 1, "windows named %r" % caption)
        return found[0]

    def prop(self, window, name):
        """The value xprop prints for one property, or None if not set."""
        out = self.tool("xprop", "-notype", "-id", str(window), name, check=False)
        m = re.match(re.escape(name) + r"(?: = |:\s*)(.*)", out, re.S)
        if not m or "not found" in m.group(1) or "no such atom" in m.group(1):
            return None
        return m.group(1).strip()

    def frame_geometry(self, window):
        """(outer left, outer top, client width, client height)."""
        info = self.tool("xwininfo", "-id", str(window))

        def field(label):
            return int(re.search(label + r":\s*(-?\d+)", info).group(1))

        left, _, top, _ = (int(v) for v in self.prop(window, "_NET_FRAME_EXTENTS").split(","))
        return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
                field("Width"), field("Height"))

    def close_request(self, window):
        """Asks the window manager to close the window (_NET_CLOSE_WINDOW)."""
        self.tool("wmctrl", "-i", "-c", hex(window))

    def click(self, window, x, y):
        self.tool("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")

    def grab(self, window):
        """The window's client area as (width, height, rgb bytes)."""
        if not XGRAB:
            self.fail("XGRAB must name the built xgrab")
        path = os.path.join(self.scratch, "grab.ppm")
        self.tool(XGRAB, path, str(window))
        with open(path, "rb") as f:
            data = f.read()
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        self.assertIsNotNone(m, "xgrab wrote no binary PPM")
        w, h = int(m.group(1)), int(m.group(2))
        return w, h, data[m.end():m.end() + w * h * 3]

    def wait_exit(self, process, timeout):
        """Waits for the process to end; returns (exit code, moment it was reaped)."""
        ended = []

        def reap():
            process.wait()  # a blocking wait, so the moment is close to the end
            ended.append(time.monotonic())

        threading.Thread(target=reap, daemon=True).start()
        if not wait_for(lambda: ended, max(timeout, 0.0), 0.01):
            self.fail("the program was still running %.1f s later" % timeout)
        return process.returncode, ended[0]

    def assert_running(self, process, what):
        if process.poll() is not None:
            self.fail("the program ended (exit %d) %s" % (process.returncode, what))
