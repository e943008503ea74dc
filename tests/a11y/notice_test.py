"""The notice as a screen reader reads it: the program runs in a private X
display, inside the private D-Bus session that dbus-run-session gives this
test, and the test walks its accessible tree over the accessibility bus."""

import datetime
import os
import unittest

import pyatspi

from displays import Session, wait_for

CAPTION = "Talvani, εορτολόγιο – ομάδα Talvani"
CREDIT = "Talvani 2026 · η ομάδα του Talvani"
DAY_NAMES = ("Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday")
MONTH_NAMES = ("Jan", "Feb", "Mar", "Apr", "May", "Jun",
               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")

TODAY_NAMES = ["Σάββας", "Διογένης & Κλεοπάτρα"]
TOMORROW_NAMES = ["Νικόλαος, Νικολέτα"]
LATER_NAMES = ["Αμβρόσιος"]


def date_line(day):
    """The date line as the program writes it in the C locale."""
    return "%s, %02d %s %d " % (DAY_NAMES[day.weekday()], day.day, MONTH_NAMES[day.month - 1],
                                day.year)


def entries(day, names):
    return ["%02d%02d%s" % (day.month, day.day, name) for name in names]


def descendants(node, role):
    return pyatspi.findAllDescendants(node, lambda n: n.getRole() == role)


class Notice(unittest.TestCase):
    """One run of the notice, kept open, read from outside."""

    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        try:
            cls.window = cls._open_notice()
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    @classmethod
    def _open_notice(cls):
        s = cls.session
        env = dict(s.env, DISPLAY=s.start_xvfb(), QT_QPA_PLATFORM="xcb",
                   DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Starts the accessibility bus before the program looks for it.
        pyatspi.Registry.getDesktop(0)
        # The program reads the clock once; run it again if midnight came between.
        day = datetime.timedelta(days=1)
        for _ in range(2):
            cls.today = datetime.date.today()
            cls.tomorrow = cls.today + day
            s.write_names(entries(cls.today, TODAY_NAMES) + entries(cls.tomorrow, TOMORROW_NAMES)
                          + entries(cls.tomorrow + day, LATER_NAMES))
            program = s.launch(["0", "x"], env)
            window = wait_for(lambda: cls._window_of(program), 15, 0.1)
            if window is None:
                raise AssertionError("the program did not show on the accessibility bus "
                                     "(exit %r)" % program.poll())
            if datetime.date.today() == cls.today:
                return window
            program.kill()
            program.wait()
        raise AssertionError("the date kept changing")

    @staticmethod
    def _window_of(program):
        """The program's window once its lists are there, else None."""
        if program.poll() is not None:
            return None
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == program.pid:
                windows = [w for w in app if w is not None]
                if windows and len(descendants(windows[0], pyatspi.ROLE_TEXT)) == 2:
                    return windows[0]
        return None

    def test_window_is_a_dialog_named_by_its_caption(self):
        self.assertEqual(self.window.getRole(), pyatspi.ROLE_DIALOG)
        self.assertEqual(self.window.name, CAPTION)
        self.assertEqual(self.window.getApplication().name, "Talvani")

    def test_labels_name_their_current_text(self):
        names = [label.name for label in descendants(self.window, pyatspi.ROLE_LABEL)]
        self.assertCountEqual(names, [CREDIT, date_line(self.today), date_line(self.tomorrow),
                                      "Σήμερα,", "Αύριο,"])

    def test_lists_are_named_and_read_as_their_lines(self):
        lists = {node.name: node for node in descendants(self.window, pyatspi.ROLE_TEXT)}
        self.assertCountEqual(lists, ["Σήμερα", "Αύριο"])
        for name, lines in (("Σήμερα", TODAY_NAMES), ("Αύριο", TOMORROW_NAMES)):
            with self.subTest(list=name):
                node = lists[name]
                self.assertEqual(node.queryText().getText(0, -1).split("\n"), lines)
                states = node.getState()
                self.assertTrue(states.contains(pyatspi.STATE_SHOWING))
                self.assertFalse(states.contains(pyatspi.STATE_EDITABLE))


if __name__ == "__main__":
    unittest.main()
