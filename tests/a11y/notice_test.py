"""The notice as a screen reader reads it: the program runs in a private X
display, inside the private D-Bus session that dbus-run-session gives this
test, and the test walks its accessible tree over the accessibility bus."""

import datetime
import os
import time
import unittest

import pyatspi

from displays import TALVANI, Session, wait_exit, wait_for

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


def open_notice(session, names):
    """Starts the notice, kept open, on a file of today's and tomorrow's
    names; returns (process, window, today, tomorrow) once its lists are on
    the accessibility bus."""
    s = session
    env = dict(s.env, DISPLAY=s.start_xvfb(), QT_QPA_PLATFORM="xcb",
               DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Starts the accessibility bus before the program looks for it.
    pyatspi.Registry.getDesktop(0)
    # The program reads the clock once; run it again if midnight came between.
    day = datetime.timedelta(days=1)
    for _ in range(2):
        today = datetime.date.today()
        tomorrow = today + day
        s.write_names(entries(today, names[0]) + entries(tomorrow, names[1])
                      + entries(tomorrow + day, LATER_NAMES))
        program = s.launch(["0", "x"], env)
        window = wait_for(lambda: window_of(program), 15, 0.1)
        if window is None:
            raise AssertionError("the program did not show on the accessibility bus "
                                 "(exit %r)" % program.poll())
        if datetime.date.today() == today:
            return program, window, today, tomorrow
        program.kill()
        program.wait()
    raise AssertionError("the date kept changing")


def window_of(program):
    """The program's window once its lists are there, else None."""
    if program.poll() is not None:
        return None
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == program.pid:
            windows = [w for w in app if w is not None]
            if windows and len(descendants(windows[0], pyatspi.ROLE_TEXT)) == 2:
                return windows[0]
    return None


def lists_of(window):
    return {node.name: node for node in descendants(window, pyatspi.ROLE_TEXT)}


def lines_of(node):
    return node.queryText().getText(0, -1).split("\n")


class Notice(unittest.TestCase):
    """One run of the notice, kept open, read from outside."""

    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        try:
            _, cls.window, cls.today, cls.tomorrow = open_notice(
                cls.session, (TODAY_NAMES, TOMORROW_NAMES))
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def test_window_is_a_notification_named_by_its_caption(self):
        # Orca speaks a notification when it appears, though it takes no focus.
        self.assertEqual(self.window.getRole(), pyatspi.ROLE_NOTIFICATION)
        self.assertEqual(self.window.name, CAPTION)
        self.assertEqual(self.window.getApplication().name, "Talvani")

    def test_labels_name_their_current_text(self):
        names = [label.name for label in descendants(self.window, pyatspi.ROLE_LABEL)]
        self.assertCountEqual(names, [CREDIT, date_line(self.today), date_line(self.tomorrow),
                                      "Σήμερα,", "Αύριο,"])

    def test_lists_are_named_and_read_as_their_lines(self):
        lists = lists_of(self.window)
        self.assertCountEqual(lists, ["Σήμερα", "Αύριο"])
        for name, lines in (("Σήμερα", TODAY_NAMES), ("Αύριο", TOMORROW_NAMES)):
            with self.subTest(list=name):
                node = lists[name]
                self.assertEqual(lines_of(node), lines)
                states = node.getState()
                self.assertTrue(states.contains(pyatspi.STATE_SHOWING))
                self.assertFalse(states.contains(pyatspi.STATE_EDITABLE))


class CreditLineAction(unittest.TestCase):
    """A screen reader's press on the credit line does what a click does."""

    def setUp(self):
        self.session = Session()
        self.addCleanup(self.session.close)

    def test_press_shows_the_usage_and_starts_the_countdown(self):
        program, window, _, _ = open_notice(self.session, (TODAY_NAMES, TOMORROW_NAMES))
        credit = [n for n in descendants(window, pyatspi.ROLE_LABEL) if n.name == CREDIT]
        self.assertEqual(len(credit), 1)
        action = credit[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertEqual(len(names), 1, names)
        pressed = time.monotonic()
        action.doAction(0)

        today = lists_of(window)["Σήμερα"]
        usage = ["Parameters: ", os.path.basename(TALVANI) + " <msec>"]
        self.assertTrue(wait_for(lambda: lines_of(today) == usage, 5, 0.05), lines_of(today))
        self.assertEqual(lines_of(lists_of(window)["Αύριο"]), TOMORROW_NAMES)
        # Interval 0 plus one press: the window closes 3 s later, after its fade.
        ended = wait_exit(program, 3.375 + 4)
        self.assertTrue(ended, "still open after the countdown")
        self.assertGreaterEqual(ended, pressed + 3.375)
        self.assertEqual(program.returncode, 0)


if __name__ == "__main__":
    unittest.main()
