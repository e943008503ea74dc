"""The notice at twice the scale (QT_SCALE_FACTOR=2) on a large Xvfb screen:
the client area doubles, and the picture is the 1x picture drawn again at
twice the resolution, not enlarged: no text cut, none blurred."""

import collections
import datetime
import os
import re
import shutil
import unittest

from displays import Image, Session, count_near, distance, wait_for

XGRAB = os.environ.get("XGRAB", "")
CLIENT = (392, 313)
GREEN = (169, 255, 40)

# Each text of the window and the box, at 1x, that it must stay inside: its
# bounds in window/layout.cpp (a list less its bevel); the credit line sizes
# itself, so its box is the strip above the date line.
TEXTS = {
    "credit line": (0, 0, 392, 27),
    "today's date": (64, 28, 281, 25),
    "tomorrow's date": (64, 172, 281, 25),
    "Σήμερα,": (8, 37, 49, 17),
    "Αύριο,": (16, 181, 49, 17),
    "today's list": (0, 56, 392, 103),
    "tomorrow's list": (0, 200, 392, 103),
}
TODAY_LIST, TOMORROW_LIST = TEXTS["today's list"], TEXTS["tomorrow's list"]


def scaled(box, scale):
    return tuple(v * scale for v in box)


def ink(image, box):
    """How far each pixel of box is from the box's background colour."""
    x0, y0, w, h = box
    pixels = [(x, y, image.at(x, y)) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]
    background = collections.Counter(p for _, _, p in pixels).most_common(1)[0][0]
    return [(x, y, distance(p, background)) for x, y, p in pixels]


def ink_bounds(image, box):
    """(left, top, right, bottom) of the text drawn in box, edges included."""
    inked = [(x, y) for x, y, d in ink(image, box) if d > 40]
    if not inked:
        return None
    xs, ys = [x for x, _ in inked], [y for _, y in inked]
    return min(xs), min(ys), max(xs), max(ys)


def edge_share(image, box):
    """The share of partly covered pixels among the text's pixels. Glyph edges
    grow with the scale and glyph areas with its square, so a sharp drawing at
    twice the scale has a markedly smaller share than at 1x, while an enlarged
    1x picture keeps it, or raises it when smoothed."""
    distances = [d for _, _, d in ink(image, box)]
    full = max(distances)
    partial = sum(1 for d in distances if 0.15 * full < d < 0.85 * full)
    solid = sum(1 for d in distances if d >= 0.85 * full)
    return partial / (partial + solid)


def name_lines(day):
    later = day + datetime.timedelta(days=1)
    return ["%02d%02dΣάββας" % (day.month, day.day),
            "%02d%02dΔιογένης & Κλεοπάτρα" % (day.month, day.day),
            "%02d%02dΝικόλαος, Νικολέτα" % (later.month, later.day)]


class DoubleScale(unittest.TestCase):
    """The same notice shown at 1x and at 2x, one after the other."""

    @classmethod
    def setUpClass(cls):
        if not XGRAB or not os.access(XGRAB, os.X_OK):
            raise RuntimeError("XGRAB must name the built xgrab, got %r" % XGRAB)
        cls.session = Session()
        try:
            cls.session.env["DISPLAY"] = cls.session.start_xvfb(2560, 1600)
            # The program reads the clock once; show both again if midnight came between.
            for _ in range(2):
                today = datetime.date.today()
                cls.session.write_names(name_lines(today))
                cls.shots = {scale: cls._show(scale) for scale in (1, 2)}
                if datetime.date.today() == today:
                    break
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    @classmethod
    def _show(cls, scale):
        """Shows the notice at scale; returns its client size and a grab of it."""
        s = cls.session
        env = dict(s.env, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
        program = s.launch(["0", "x"], env)
        window = wait_for(lambda: s.tool("xdotool", "search", "--onlyvisible", "--classname",
                                         "^talvani$").split(), 10)
        if not window:
            raise AssertionError("no window at scale %d (exit %r)" % (scale, program.poll()))
        info = s.tool("xwininfo", "-id", window[0])
        size = tuple(int(re.search(field + r":\s*(\d+)", info).group(1))
                     for field in ("Width", "Height"))
        # Two grabs alike, both lists drawn: the picture is complete.
        path = os.path.join(s.dir, "notice-%dx.png" % scale)
        grabs = []

        def settled():
            if os.path.exists(path):
                os.remove(path)
            s.tool(XGRAB, path, window[0])
            if not os.path.exists(path):
                return False
            grabs.append(Image.from_png(path))
            last = grabs[-1]
            return (len(grabs) > 1 and last.data == grabs[-2].data
                    and count_near(last, scaled(TODAY_LIST, scale), GREEN)
                    and count_near(last, scaled(TOMORROW_LIST, scale), GREEN))

        if not wait_for(settled, 10, 0.2):
            raise AssertionError("the picture at scale %d did not settle" % scale)
        program.kill()
        program.wait()
        # Kept for people to look at, where the build asks for it.
        if os.environ.get("TALVANI_SHOTS"):
            shutil.copy(path, os.environ["TALVANI_SHOTS"])
        return size, grabs[-1]

    def test_client_area_doubles(self):
        self.assertEqual(self.shots[1][0], CLIENT)
        self.assertEqual(self.shots[2][0], scaled(CLIENT, 2))

    def test_texts_double_whole_inside_their_boxes(self):
        for name, box in TEXTS.items():
            with self.subTest(text=name):
                one = ink_bounds(self.shots[1][1], box)
                two = ink_bounds(self.shots[2][1], scaled(box, 2))
                self.assertIsNotNone(one)
                self.assertIsNotNone(two)
                expected = (2 * one[0], 2 * one[1], 2 * one[2] + 1, 2 * one[3] + 1)
                for got, want in zip(two, expected):
                    self.assertAlmostEqual(got, want, delta=4, msg="%s at 2x: %s, at 1x: %s"
                                           % (name, two, one))
                # Text starts at the top left; reaching the right or bottom edge
                # of its box, it is cut there.
                x0, y0, w, h = scaled(box, 2)
                self.assertTrue(two[2] < x0 + w - 1 and two[3] < y0 + h - 1,
                                "%s at 2x: %s in %s" % (name, two, box))

    def test_texts_are_drawn_sharp_not_enlarged(self):
        for name, box in TEXTS.items():
            with self.subTest(text=name):
                one = edge_share(self.shots[1][1], box)
                two = edge_share(self.shots[2][1], scaled(box, 2))
                self.assertLess(two, 0.8 * one)

    def test_all_but_the_texts_is_the_1x_picture_doubled(self):
        one, two = self.shots[1][1], self.shots[2][1]
        texts = []
        for box in TEXTS.values():
            left, top, right, bottom = ink_bounds(one, box) or (0, 0, -1, -1)
            texts.append((left - 2, top - 2, right + 2, bottom + 2))
        differing = []
        for y in range(one.height):
            for x in range(one.width):
                if any(l <= x <= r and t <= y <= b for l, t, r, b in texts):
                    continue
                colour = one.at(x, y)
                if any(distance(colour, two.at(2 * x + i, 2 * y + j)) > 8
                       for i in (0, 1) for j in (0, 1)):
                    differing.append((x, y))
        self.assertEqual(differing[:10], [], "%d pixels differ" % len(differing))


if __name__ == "__main__":
    unittest.main()
