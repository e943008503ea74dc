"""The program seen from outside: its window, lists, auto-close, click and close."""

import datetime
import time
import unittest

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
