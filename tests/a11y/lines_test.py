"""Whole lines in the notice's lists, started as at login on busy days: each
visual line of a list, from its place on the accessibility bus, is either
drawn whole inside the list or not at all; a mark under the lines, and the
list's accessible description, tell that more follows until the wheel has
brought the end into view; the day's first names stay in view under the
contacts and the word of a broken file; and a broken line in the user's own
name days is told at the top of the notice, shown at once without a box."""

import datetime
import os
import subprocess
import unittest

import pyatspi

from displays import Image, distance, wait_for
from login_test import LoginNotice
from notice_test import descendants, lines_of, lists_of

XGRAB = os.environ.get("XGRAB", "")

GREEN = (169, 255, 40)  # the lists' text
BASES = {"Σήμερα": (68, 53, 87), "Αύριο": (49, 49, 91)}
MORE = "συνεχίζεται παρακάτω"
BEVEL = 2  # under today's list

FIVE_CONTACTS = [("Βασίλης", "Βασίλης Παπαδόπουλος", "Βασίλειος"),
                 ("Βασίλης", "Βασίλης Ζερβός", "Βασίλειος"),
                 ("Βασιλική", "Βασιλική Νικολάου", "Βασιλική"),
                 ("Vasilis", "Vasilis Papadakis", "Βασίλειος"),
                 ("Βάσω", "Βάσω Γεωργίου", "Βασιλική")]


def blend(colour, base, alpha):
    return tuple(round(c * alpha + b * (1 - alpha)) for c, b in zip(colour, base))


class WholeLines(LoginNotice):
    """Each case starts the notice through talvani-login on a day of its own."""

    def show_on(self, day, user_file=None, user_table=None, contacts=()):
        """The notice on day, with the user's own files and contacts as given;
        an error box on the way fails the test."""
        cache = os.path.join(self.session.dir, "cache", "talvani", "contacts")
        os.makedirs(os.path.dirname(cache), exist_ok=True)
        with open(cache, "w", encoding="utf-8") as f:
            f.write("".join("\t".join(c) + "\n" for c in contacts))
        names = os.path.join(self.session.dir, "data", "talvani", "menoli.dat")
        if user_file is None and os.path.exists(names):
            os.remove(names)
        self.day = day
        self.alerts = []
        return self.show(user_file, user_table,
                         XDG_CACHE_HOME=os.path.join(self.session.dir, "cache"),
                         FAKETIME="@%s 09:00:00" % day.isoformat())

    def _press_alert(self, window):
        self.alerts.append(window.name)

    def grab(self):
        path = os.path.join(self.session.dir, "screen.ppm")
        subprocess.run([XGRAB, path], check=True,
                       env=dict(self.session.env, DISPLAY=self.display, QT_QPA_PLATFORM="xcb"))
        with open(path, "rb") as f:
            return Image(f.read())

    def layout(self, node, image):
        """The list's box and its visual lines, each as (top, bottom, drawn, first offset)."""
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        text = node.queryText()
        rows = {}
        for offset in range(text.characterCount):
            if text.getText(offset, offset + 1) == "\n":
                continue
            cx, cy, cw, ch = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
            row = rows.setdefault(cy, [cy + ch, cx, cx + cw, offset])
            row[0] = max(row[0], cy + ch)
            row[1], row[2] = min(row[1], cx), max(row[2], cx + cw)
        lines = []
        for top, (bottom, left, right, first) in sorted(rows.items()):
            drawn = any(distance(image.at(px, py), GREEN) <= 24
                        for py in range(max(top, y), min(bottom, y + h))
                        for px in range(max(left, x), min(right, x + w)))
            lines.append((top, bottom, drawn, first))
        return (x, y, w, h), lines

    def assertWholeLines(self, name, node, image):
        """Checks the list; returns whether more follows."""
        (x, y, w, h), lines = self.layout(node, image)
        if not lines:
            self.assertEqual(node.description, "", name)
            return False
        drawn = [line for line in lines if line[2]]
        self.assertTrue(drawn, "%s: nothing drawn" % name)
        for top, bottom, _, _ in drawn:
            self.assertGreaterEqual(top, y, "%s: a line cut at the top" % name)
            self.assertLessEqual(bottom, y + h, "%s: a line cut at the bottom" % name)
        first, last = lines.index(drawn[0]), lines.index(drawn[-1])
        self.assertEqual(drawn, lines[first:last + 1], "%s: a line left out between" % name)
        more = last + 1 < len(lines)
        self.assertEqual(node.description, MORE if more else "", name)
        # The mark: a faint arrowhead in the strip under the lines.
        strip_top = drawn[-1][1]
        strip_bottom = y + h - (BEVEL if name == "Σήμερα" else 0)
        mark = blend(GREEN, BASES[name], 0.6)
        marked = sum(1 for py in range(strip_top, strip_bottom) for px in range(x, x + w)
                     if distance(image.at(px, py), mark) <= 24)
        self.assertEqual(marked > 0, more, "%s: the mark of more" % name)
        return more

    def check_lists(self, window, expect_more):
        image = self.grab()
        lists = lists_of(window)
        for name, node in lists.items():
            with self.subTest(list=name):
                more = self.assertWholeLines(name, node, image)
                if name in expect_more:
                    self.assertEqual(more, expect_more[name])
        return lists, image

    def first_names_in_view(self, node, image):
        """The first line of the day's names, after the notices and contacts, is drawn."""
        lines = lines_of(node)
        index = next(i for i, line in enumerate(lines)
                     if not line.startswith("★ ") and ".dat" not in line)
        offset = sum(len(line) + 1 for line in lines[:index])
        _, visual = self.layout(node, image)
        row = [line for line in visual if line[3] <= offset][-1]
        self.assertTrue(row[2], "the day's first names are out of view: %r" % lines[index])
        return lines

    def scroll_to_end(self, node):
        """Turns the wheel over the list until its end is in view."""
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        env = dict(self.session.env, DISPLAY=self.display)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], env=env, check=True)
        for _ in range(40):
            if node.description != MORE:
                return True
            subprocess.run(["xdotool", "click", "5"], env=env, check=True)
            wait_for(lambda: False, 0.1)
        return node.description != MORE

    def test_busy_days(self):
        for name, day in [("1 January", datetime.date(2027, 1, 1)),
                          ("Easter", datetime.date(2027, 5, 2)),
                          ("8 November", datetime.date(2027, 11, 8))]:
            with self.subTest(name):
                window = self.show_on(day)
                lists, _ = self.check_lists(window, {"Σήμερα": True})
                self.assertEqual(self.alerts, [])
                # The wheel brings each line into view, whole, and the mark goes.
                self.assertTrue(self.scroll_to_end(lists["Σήμερα"]), "the end never came into view")
                self.check_lists(window, {"Σήμερα": False})
                self.end_notice()

    def test_five_contacts_and_a_broken_table_leave_the_names_in_view(self):
        window = self.show_on(datetime.date(2027, 1, 1), user_table="+7x Θωμάς\n",
                              contacts=FIVE_CONTACTS)
        lists, image = self.check_lists(window, {"Σήμερα": True})
        lines = self.first_names_in_view(lists["Σήμερα"], image)
        self.assertEqual(lines[:2], ["movable.dat, γρ. 1: λάθος", "★ Βασίλης Π. +4"])
        self.assertEqual(self.alerts, [])

    def test_all_in_view_without_the_mark(self):
        window = self.show_on(datetime.date(2027, 12, 15), user_file="1215Σάββας\n1216Άδωνις\n")
        self.check_lists(window, {"Σήμερα": False, "Αύριο": False})

    def test_a_broken_line_in_the_users_names_is_told_at_the_top_without_a_box(self):
        window = self.show_on(datetime.date(2027, 12, 15),
                              user_file="1215Δικός μου\n" * 445 + "a615Κακή\n1215Ποτέ\n")
        self.assertEqual(self.alerts, [])
        lists, image = self.check_lists(window, {})
        lines = lines_of(lists["Σήμερα"])
        self.assertEqual(lines[0], "menoli.dat, γρ. 446: λάθος")
        self.assertEqual(lines.count("Δικός μου"), 445)
        self.assertNotIn("Ποτέ", lines)


if __name__ == "__main__":
    unittest.main()
