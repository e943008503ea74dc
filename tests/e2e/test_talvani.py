"""The program seen from outside: its window, lists, auto-close, click and close."""

import datetime
import os
import re
import signal
import threading
import time
import unittest

import subprocess

from xsession import (BOX_CAPTION, CLIENT_H, CLIENT_W, MAIN_CAPTION, OpacitySpy, XTestCase,
                      opacity, wait_for)

FADE_MS = 15 * 25
FADE = [opacity(v) for v in range(240, -1, -16)]
SLACK = 4.0  # seconds allowed past the due moment on a busy machine

GREEN = (169, 255, 40)          # the list text
DATE_LINE = (253, 255, 232)     # today's date line
TODAY_LIST = (0, 56, CLIENT_W, 161)
TOMORROW_LIST = (0, 200, CLIENT_W, 305)
TODAY_DATE_LINE = (64, 28, 345, 53)
CREDIT_LINE = (80, 14)
# The report's OK button, from the bottom right corner of the box.
OK_FROM_RIGHT, OK_FROM_BOTTOM = 50, 25


def line(day, text):
    return "%02d%02d%s" % (day.month, day.day, text)


def count_colour(image, box, colour, tolerance=24):
    w, _, rgb = image
    left, top, right, bottom = box
    n = 0
    for y in range(top, bottom):
        row = rgb[(y * w + left) * 3:(y * w + right) * 3]
        for i in range(0, len(row), 3):
            if all(abs(row[i + k] - colour[k]) <= tolerance for k in range(3)):
                n += 1
    return n


class Window(XTestCase):

    def test_window_as_designed(self):
        self.write_names([])
        p, _ = self.launch("0", "x")
        w = self.wait_window(MAIN_CAPTION, p)

        for name, expected in [
            ("_NET_WM_NAME", '"%s"' % MAIN_CAPTION),
            ("_NET_WM_ICON_NAME", '"Talvani"'),
            ("WM_CLASS", '"talvani", "Talvani"'),
            ("_NET_WM_WINDOW_OPACITY", str(opacity(240))),
        ]:
            with self.subTest(name):
                self.assertEqual(self.prop(w, name), expected)

        with self.subTest("place and size"):
            self.assertEqual(self.frame_geometry(w), (465, 111, CLIENT_W, CLIENT_H))

        with self.subTest("not resizable"):
            hints = self.prop(w, "WM_NORMAL_HINTS") or ""
            size = "%d by %d" % (CLIENT_W, CLIENT_H)
            self.assertIn("program specified minimum size: " + size, hints)
            self.assertIn("program specified maximum size: " + size, hints)

        with self.subTest("no minimise or maximise from the program"):
            fields = [int(v, 16) for v in (self.prop(w, "_MOTIF_WM_HINTS") or "").split(",")]
            self.assertTrue(fields and fields[0] & 0x1, "functions not given: %s" % fields)
            functions = fields[1]
            self.assertFalse(functions & 0x1, "all functions but the listed")
            self.assertFalse(functions & 0x8, "minimise offered")
            self.assertFalse(functions & 0x10, "maximise offered")

        with self.subTest("window manager offers no maximise or resize"):
            actions = (self.prop(w, "_NET_WM_ALLOWED_ACTIONS") or "").split(", ")
            for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                           "_NET_WM_ACTION_RESIZE"):
                self.assertNotIn(action, actions)


class Lists(XTestCase):

    def test_entries_go_under_their_day(self):
        today = datetime.date.today()
        tomorrow = today + datetime.timedelta(days=1)
        other = today + datetime.timedelta(days=10)
        for name, lines, in_today, in_tomorrow in [
            ("today only", [line(today, "Δοκιμή Σήμερα")], True, False),
            ("tomorrow only", [line(tomorrow, "Δοκιμή Αύριο")], False, True),
            ("both among other days",
             [line(other, "Άλλη"), line(tomorrow, "Αύριο"), line(today, "Σήμερα"),
              line(other, "Άλλη")], True, True),
            ("other days only", [line(other, "Άλλη μέρα")], False, False),
        ]:
            with self.subTest(name):
                self.write_names(lines)
                p, _ = self.launch("0", "x")
                w = self.wait_window(MAIN_CAPTION, p)
                image = self.painted(w)
                if datetime.date.today() != today:
                    self.skipTest("the date changed during the check")
                self.assertEqual(count_colour(image, TODAY_LIST, GREEN) > 0, in_today,
                                 "text in today's list")
                self.assertEqual(count_colour(image, TOMORROW_LIST, GREEN) > 0, in_tomorrow,
                                 "text in tomorrow's list")
                self.close_request(w)
                self.assertEqual(self.wait_exit(p, SLACK)[0], 0)

    def painted(self, window):
        """A grab of the window once its date line has been drawn."""
        image = wait_for(lambda: self._grab_if_painted(window), 5, 0.1)
        self.assertTrue(image, "the window was never drawn")
        return image

    def _grab_if_painted(self, window):
        image = self.grab(window)
        self.assertEqual(image[:2], (CLIENT_W, CLIENT_H))
        return image if count_colour(image, TODAY_DATE_LINE, DATE_LINE, 8) else None


class AutoClose(XTestCase):

    def test_fades_out_and_ends_after_the_interval(self):
        for args, interval_ms in [
            ((), 3000),
            (("1000", "x"), 1000),
            (("10000",), 3000),
            (("1000", "x", "y"), 3000),
        ]:
            with self.subTest(args=args):
                self.write_names([])
                p, before = self.launch(*args)
                spy = OpacitySpy(self, self.wait_window(MAIN_CAPTION, p))
                due = before + (interval_ms + FADE_MS) / 1000
                code, ended = self.wait_exit(p, due + SLACK - time.monotonic())
                self.assertEqual(code, 0)
                self.assertGreaterEqual(ended, due, "ended too early")
                self.assertEqual(spy.stop(), FADE)


class Click(XTestCase):

    def test_zero_waits_for_a_click(self):
        self.write_names([])
        p, before = self.launch("0", "x")
        w = self.wait_window(MAIN_CAPTION, p)
        time.sleep(max(0.0, before + 4 - time.monotonic()))
        self.assert_running(p, "by itself with interval 0")
        self.assertEqual(self.windows(MAIN_CAPTION), [w])
        self.assertEqual(self.prop(w, "_NET_WM_WINDOW_OPACITY"), str(opacity(240)))

        self.assertEqual(count_colour(self.grab(w), TODAY_LIST, GREEN), 0)
        clicked = time.monotonic()
        self.click(w, *CREDIT_LINE)
        # The usage note replaces today's list.
        self.assertTrue(wait_for(lambda: count_colour(self.grab(w), TODAY_LIST, GREEN), 2, 0.1),
                        "no usage note after the click")
        due = clicked + (3000 + FADE_MS) / 1000
        code, ended = self.wait_exit(p, due + SLACK - time.monotonic())
        self.assertEqual(code, 0)
        self.assertGreaterEqual(ended, due, "ended too early after the click")

    def test_click_while_counting_restarts_a_longer_countdown(self):
        self.write_names([])
        p, before = self.launch()
        w = self.wait_window(MAIN_CAPTION, p)
        clicked = time.monotonic()
        self.assertLess(clicked, before + 2, "window too late to click before the close")
        self.click(w, *CREDIT_LINE)
        due = clicked + (3000 + 3000 + FADE_MS) / 1000
        code, ended = self.wait_exit(p, due + SLACK - time.monotonic())
        self.assertEqual(code, 0)
        self.assertGreaterEqual(ended, due, "ended too early after the click")


class CloseRequest(XTestCase):

    def test_close_ends_at_once(self):
        for args in [("0", "x"), ("10000", "x")]:
            with self.subTest(args=args):
                self.write_names([])
                p, _ = self.launch(*args)
                w = self.wait_window(MAIN_CAPTION, p)
                spy = OpacitySpy(self, w)
                self.close_request(w)
                code, _ = self.wait_exit(p, 3)
                self.assertEqual(code, 0)
                self.assertEqual(spy.stop(), [opacity(240)], "faded before ending")


class ShortIntervals(XTestCase):
    """However short the display time, one fade and the end, never early."""

    def test_each_ends_after_one_fade(self):
        for interval_ms in (1, 100, 200, 300):
            with self.subTest(interval_ms=interval_ms):
                self.write_names([])
                p, before = self.launch(str(interval_ms), "x")
                found = wait_for(lambda: self.windows(MAIN_CAPTION) or p.poll() is not None, 5,
                                 0.005)
                spy = OpacitySpy(self, found[0]) if isinstance(found, list) else None
                due = before + (interval_ms + FADE_MS) / 1000
                code, ended = self.wait_exit(p, due + SLACK - time.monotonic())
                self.assertEqual(code, 0)
                self.assertGreaterEqual(ended, before + FADE_MS / 1000, "ended without a fade")
                if spy:
                    seen = [v for v in spy.stop() if v is not None]
                    self.assertEqual(seen, sorted(seen, reverse=True), "the opacity rose again")
                    self.assertEqual(seen[-1], 0)


class InputDuringFade(XTestCase):
    """A click and a close request while the window fades change nothing."""

    def test_click_and_close_during_the_fade(self):
        self.write_names([])
        p, _ = self.launch("1500", "x")
        w = self.wait_window(MAIN_CAPTION, p)
        spy = OpacitySpy(self, w)
        fading = wait_for(lambda: any(v is not None and v < opacity(240) for v in spy.values),
                          10, 0.002)
        self.assertTrue(fading, "no fade seen")
        faded_at = time.monotonic()
        self.click(w, *CREDIT_LINE)
        self.close_request(w)
        usage_shown = False
        while p.poll() is None:
            image = self.try_grab(w)
            if image and count_colour(image, TODAY_LIST, GREEN):
                usage_shown = True
        code, ended = self.wait_exit(p, 5)
        self.assertEqual(code, 0)
        # A click handled would put the close off by a whole 3 s.
        self.assertLess(ended, faded_at + FADE_MS / 1000 + 2.9, "the run grew")
        self.assertFalse(usage_shown, "the click was handled during the fade")
        self.assertEqual(spy.stop(), FADE)

    def try_grab(self, window):
        try:
            return self.grab(window)
        except (AssertionError, OSError):
            return None


class Signals(XTestCase):
    """kill, logout and Ctrl-C end the program as the close box does."""

    def test_each_ends_at_once_with_0(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=sig.name):
                self.write_names([])
                p, _ = self.launch("0", "x")
                spy = OpacitySpy(self, self.wait_window(MAIN_CAPTION, p))
                p.send_signal(sig)
                code, _ = self.wait_exit(p, 3)
                self.assertEqual(code, 0)
                self.assertEqual(spy.stop(), [opacity(240)], "faded before ending")

    def test_an_open_error_report_does_not_keep_it_alive(self):
        self.write_names([])
        p, _ = self.launch("abc", "x")
        self.wait_window(BOX_CAPTION, p)
        p.send_signal(signal.SIGTERM)
        code, _ = self.wait_exit(p, 3)
        self.assertEqual(code, 0)


class OddFiles(XTestCase):
    """A name-day file that is no regular file is reported, not waited on."""

    def test_reported_and_the_window_still_closes_by_itself(self):
        path = os.path.join(self.scratch, "menoli.dat")
        for name, make in [("fifo", lambda: os.mkfifo(path)),
                           ("link to /dev/zero", lambda: os.symlink("/dev/zero", path))]:
            with self.subTest(name):
                self.write_names(None)
                make()
                p, before = self.launch()
                box = self.wait_window(BOX_CAPTION, p)
                self.close_request(box)
                self.wait_window(MAIN_CAPTION, p)
                due = before + (3000 + FADE_MS) / 1000
                code, ended = self.wait_exit(p, max(due, time.monotonic()) + SLACK - time.monotonic())
                self.assertEqual(code, 0)
                self.assertGreaterEqual(ended, due, "ended too early")


class CloseUnderReport(XTestCase):
    """A close that falls due while an error report is open comes, with its
    fade, once the report is dismissed: not under it, and not never."""

    def test_due_under_the_report_ends_after_it(self):
        os.mkfifo(os.path.join(self.scratch, "menoli.dat"))
        p, before = self.launch("500", "x")
        box = self.wait_window(BOX_CAPTION, p)
        time.sleep(max(0.0, before + 2 - time.monotonic()))
        self.assert_running(p, "under the open report")
        self.assertEqual(self.windows(BOX_CAPTION), [box])
        dismissed = time.monotonic()
        self.close_request(box)
        code, ended = self.wait_exit(p, FADE_MS / 1000 + SLACK)
        self.assertEqual(code, 0)
        self.assertGreaterEqual(ended, dismissed + FADE_MS / 1000, "ended without a fade")


class KeyLog:
    """A window of the user's, xev's, that logs the keys it is given."""

    def __init__(self, test):
        self._keys = []
        self._proc = test.spawn(["xev", "-geometry", "300x200+10+10", "-event", "keyboard"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        found = wait_for(lambda: test.tool("xdotool", "search", "--onlyvisible", "--name",
                                           "^Event Tester$", check=False).split(), 10)
        test.assertTrue(found, "no xev window")
        self.window = int(found[0])

    def _read(self):
        press = False
        for line in self._proc.stdout:
            if line.startswith("KeyPress event"):
                press = True
            elif press and "keysym" in line:
                m = re.search(r"keysym 0x[0-9a-f]+, (\w+)\)", line)
                self._keys.append(m.group(1) if m else line.strip())
                press = False

    def pressed(self):
        return list(self._keys)


class Focus(XTestCase):
    """The notice and its error reports leave the keyboard with the user and
    stay in sight."""

    def test_a_maximised_window_keeps_the_focus_under_the_notice(self):
        self.spawn(["xmessage", "-geometry", "300x200+10+10", "the user's window"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = wait_for(lambda: self.tool("xdotool", "search", "--onlyvisible", "--class",
                                           "Xmessage", check=False).split(), 10)
        self.assertTrue(found, "no xmessage window")
        user = int(found[0])
        self.tool("wmctrl", "-i", "-r", hex(user), "-b", "add,maximized_vert,maximized_horz")
        self.tool("xdotool", "windowactivate", "--sync", str(user))
        self.assertEqual(self.active_window(), user)

        self.write_names([])
        p, _ = self.launch("0", "x")
        w = self.wait_window(MAIN_CAPTION, p)
        time.sleep(0.5)
        self.assertEqual(self.active_window(), user, "the notice took the focus")
        self.assertEqual(self.prop(w, "_NET_WM_USER_TIME"), "0")
        self.assertIn("_NET_WM_STATE_ABOVE", self.prop(w, "_NET_WM_STATE") or "")
        self.assertIsNone(self.prop(w, "WM_TRANSIENT_FOR"), "marked transient: taskbars skip it")
        stacking = self.stacking()
        self.assertGreater(stacking.index(w), stacking.index(user), "the notice is underneath")
        self.assertIn("IsViewable", self.tool("xwininfo", "-id", str(w)))

        # Clicks still reach it.
        self.click(w, *CREDIT_LINE)
        self.assertTrue(wait_for(lambda: count_colour(self.grab(w), TODAY_LIST, GREEN), 2, 0.1),
                        "no usage note after the click")
        self.close_request(w)
        self.assertEqual(self.wait_exit(p, 3)[0], 0)

    def test_a_report_leaves_the_keys_with_the_user(self):
        user = KeyLog(self)
        self.tool("xdotool", "windowactivate", "--sync", str(user.window))
        self.assertEqual(self.active_window(), user.window)

        self.write_names([])
        p, _ = self.launch("abc", "x")
        box = self.wait_window(BOX_CAPTION, p)
        time.sleep(0.5)
        self.assertEqual(self.active_window(), user.window, "the report took the focus")
        state = self.prop(box, "_NET_WM_STATE") or ""
        self.assertIn("_NET_WM_STATE_ABOVE", state)
        self.assertIn("_NET_WM_STATE_MODAL", state)
        stacking = self.stacking()
        self.assertGreater(stacking.index(box), stacking.index(user.window),
                           "the report is underneath")

        # Typing, Return included, goes on reaching the user's window and
        # leaves the report open.
        self.tool("xdotool", "type", "--delay", "50", "ab")
        self.tool("xdotool", "key", "Return")
        self.assertTrue(wait_for(lambda: user.pressed() == ["a", "b", "Return"], 5),
                        "keys seen by the user's window: %s" % user.pressed())
        time.sleep(1)
        self.assert_running(p, "after the keys")
        self.assertEqual(self.windows(BOX_CAPTION), [box], "a key closed the report")
        self.assertEqual(self.active_window(), user.window)

        # A click on its button closes it.
        _, _, width, height = self.frame_geometry(box)
        self.click(box, width - OK_FROM_RIGHT, height - OK_FROM_BOTTOM)
        w = self.wait_window(MAIN_CAPTION, p)
        self.assertTrue(wait_for(lambda: not self.windows(BOX_CAPTION), 3), "the report stays")
        self.assertEqual(self.active_window(), user.window)
        self.close_request(w)
        self.assertEqual(self.wait_exit(p, 3)[0], 0)

    def active_window(self):
        m = re.search(r"0x[0-9a-f]+", self.tool("xprop", "-root", "_NET_ACTIVE_WINDOW"))
        return int(m.group(0), 16) if m else None

    def stacking(self):
        """The managed windows, bottom first."""
        return [int(v, 16) for v in re.findall(r"0x[0-9a-f]+",
                                               self.tool("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))]


class BadInterval(XTestCase):

    def test_error_box_and_the_window_stays(self):
        self.write_names([])
        p, before = self.launch("abc", "x")
        box = self.wait_window(BOX_CAPTION, p)
        time.sleep(max(0.0, before + 4 - time.monotonic()))
        self.assert_running(p, "with the error box open")
        self.assertEqual(self.windows(BOX_CAPTION), [box])

        self.close_request(box)
        w = self.wait_window(MAIN_CAPTION, p)
        self.assertTrue(wait_for(lambda: not self.windows(BOX_CAPTION), 3), "the box stays")
        time.sleep(4)
        self.assert_running(p, "by itself after the error")
        self.assertEqual(self.prop(w, "_NET_WM_WINDOW_OPACITY"), str(opacity(240)))

        self.close_request(w)
        self.assertEqual(self.wait_exit(p, 3)[0], 0)


if __name__ == "__main__":
    unittest.main()
