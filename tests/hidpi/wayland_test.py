"""The notice in Wayland sessions: with an X display beside Wayland and no
platform chosen it shows on X; with Wayland alone (a headless Weston) it
still opens, shows its lists and ends on time, though there it can neither
place its window nor fade it."""

import datetime
import glob
import os
import re
import subprocess
import tempfile
import time
import unittest

from displays import Image, Session, count_near, wait_exit, wait_for

GREEN = (169, 255, 40)
LIST_BACKGROUNDS = ((68, 53, 87), (49, 49, 91))
# What Qt says when it cannot go on, or when it is asked to fade a window
# on a Wayland platform, which cannot ("This plugin does not support
# setting window opacity", at each step).
FATAL = re.compile(r"fatal|could not|cannot|failed|error|abort|opacity", re.I)
# The timer's 1000 ms, then 15 fade steps of 25 ms.
EARLIEST_END = 1.375
LATEST_END = 6.0


class WaylandCase(unittest.TestCase):
    """A scratch session with name days for today and tomorrow."""

    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)
        today = datetime.date.today()
        tomorrow = today + datetime.timedelta(days=1)
        self.session.write_names(["%02d%02dΣάββας" % (today.month, today.day),
                                  "%02d%02dΝικόλαος" % (tomorrow.month, tomorrow.day)])
        # As in a desktop's Wayland session, where Qt on its own would pick Wayland.
        self.session.env["XDG_SESSION_TYPE"] = "wayland"

    def windows_on_x(self, env):
        return self.session.tool("xdotool", "search", "--onlyvisible", "--classname",
                                 "^talvani$", env=env).split()


class WaylandAlone(WaylandCase):

    def setUp(self):
        super().setUp()
        self.env = dict(self.session.env, WAYLAND_DISPLAY=self.session.start_weston(640, 480))

    def screenshot(self):
        """The compositor's screen, or None."""
        with tempfile.TemporaryDirectory(dir=self.session.dir) as shots:
            subprocess.run(["weston-screenshooter"], env=self.env, cwd=shots,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)
            found = glob.glob(os.path.join(shots, "*.png"))
            return Image.from_png(found[0]) if found else None

    def both_lists_shown(self):
        """Whether each list's background is on screen with green text on it."""
        image = self.screenshot()
        if image is None:
            return False
        for background in LIST_BACKGROUNDS:
            at = [(x, y) for y in range(image.height) for x in range(image.width)
                  if image.at(x, y) == background]
            if not at:
                return False
            xs, ys = [x for x, _ in at], [y for _, y in at]
            box = (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
            if count_near(image, box, GREEN) < 50:
                return False
        return True

    def test_shows_both_lists(self):
        program = self.session.launch(["0", "x"], self.env)
        shown = wait_for(lambda: program.poll() is not None or self.both_lists_shown(), 15, 0.2)
        self.assertIsNone(program.poll(), "the program ended")
        self.assertTrue(shown)

    def test_ends_on_time_without_fatal_errors(self):
        # Qt's own choice in a Wayland session, and each Wayland platform by name.
        for platform in (None, "wayland", "wayland-egl"):
            with self.subTest(platform=platform):
                env = dict(self.env, QT_QPA_PLATFORM=platform) if platform else self.env
                program = self.session.launch(["1000", "x"], env, stderr=subprocess.PIPE)
                # Taken once the program is started, so the time is never overstated.
                started = time.monotonic()
                ended = wait_exit(program, LATEST_END)
                self.assertTrue(ended, "still running after %.1f s" % LATEST_END)
                messages = program.stderr.read().splitlines()
                self.assertEqual(program.returncode, 0, "\n".join(messages[-30:]))
                self.assertGreaterEqual(ended - started, EARLIEST_END)
                self.assertEqual([m for m in messages if FATAL.search(m)], [])


class WaylandBesideX(WaylandCase):

    def test_shows_on_x_unless_wayland_is_chosen(self):
        s = self.session
        base = dict(s.env, DISPLAY=s.start_xvfb())
        weston = s.start_weston()
        cases = [
            # what WAYLAND_DISPLAY names, QT_QPA_PLATFORM, shown on X
            ("wayland-nowhere", None, True),
            (weston, None, True),
            (weston, "wayland", False),
        ]
        for wayland, platform, on_x in cases:
            with self.subTest(wayland=wayland, platform=platform):
                env = dict(base, WAYLAND_DISPLAY=wayland)
                if platform:
                    env["QT_QPA_PLATFORM"] = platform
                program = s.launch(["1000", "x"], env, stderr=subprocess.PIPE)
                seen = []

                def shown_or_ended():
                    seen.extend(self.windows_on_x(env))
                    return seen or program.poll() is not None

                wait_for(shown_or_ended, LATEST_END)
                ended = wait_exit(program, LATEST_END)
                self.assertTrue(ended, "still running after %.1f s" % LATEST_END)
                self.assertEqual(program.returncode, 0)
                self.assertEqual(bool(seen), on_x)
                if on_x:
                    # Qt was not even tried on Wayland.
                    self.assertNotIn("wayland", program.stderr.read().lower())


if __name__ == "__main__":
    unittest.main()
