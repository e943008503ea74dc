"""The notice started as at login, through talvani-login, on a chosen day,
read as a screen reader reads it: each list holds the movable feasts of its
day first, then the user's own lines, and an error or a Ctrl-Z in the
user's file leaves the movable feasts in place. Easter Sunday 2024 fell on
5 May, so St George moved to the next day."""

import datetime
import glob
import os
import subprocess
import unittest

import pyatspi
from gi.repository import GLib

from displays import Session, wait_for
from notice_test import date_line, descendants, lines_of, lists_of

CMAKE = os.environ.get("CMAKE", "cmake")
BUILD = os.environ.get("TALVANI_BUILD", "")

# libfaketime loaded straight into the program, without the faketime
# wrapper's extra process, so that the notice is talvani-login's own child.
LIBFAKETIME = (glob.glob("/usr/lib/*/faketime/libfaketime.so.1") or [""])[0]

TODAY = datetime.date(2024, 5, 5)
TOMORROW = TODAY + datetime.timedelta(days=1)
# Each day's names come first, the commonest leading; the feasts after them.
EASTER = ["Αναστάσιος, Αναστασία, Τάσος, Ανέστης", "Λάμπρος, Λαμπρινή, Πασχάλης, Πασχαλιά"]
EASTER_FEAST = ["(Κυριακή του Πάσχα)"]
EASTER_MONDAY = ["Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)"]
EASTER_MONDAY_FEAST = ["(Δευτέρα του Πάσχα)"]


def started_by(pid, starter):
    """pid is talvani, run by talvani-login as its child."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return int(f.read().rsplit(")", 1)[1].split()[1]) == starter
    except (OSError, ValueError, IndexError):
        return False


class LoginNotice(unittest.TestCase):
    """The build installed once for the class, and a display; each test
    starts talvani-login with a user file of its own."""

    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        try:
            root = os.path.join(cls.session.dir, "root")
            subprocess.run([CMAKE, "--install", BUILD, "--prefix", "/usr"], check=True,
                           env=dict(os.environ, DESTDIR=root), stdout=subprocess.DEVNULL)
            cls.bin = os.path.join(root, "usr", "bin")
            if not LIBFAKETIME:
                raise RuntimeError("libfaketime is not installed (scripts/install-deps)")
            cls.display = cls.session.start_xvfb()
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def show(self, user_file, user_table=None, **more_env):
        """Starts the notice through talvani-login on TODAY with user_file as
        the user's name days if given, and user_table as their movable table
        if given, in the environment with more_env; returns its window with
        the lists filled, pressing away an error box on the way."""
        data = os.path.join(self.session.dir, "data")
        os.makedirs(os.path.join(data, "talvani"), exist_ok=True)
        if user_file is not None:
            with open(os.path.join(data, "talvani", "menoli.dat"), "wb") as f:
                f.write(user_file.encode("utf-8"))
        table = os.path.join(data, "talvani", "movable.dat")
        if user_table is None:
            if os.path.exists(table):
                os.remove(table)
        else:
            with open(table, "wb") as f:
                f.write(user_table.encode("utf-8"))
        env = dict(self.session.env, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                   HOME=self.session.dir, XDG_DATA_HOME=data,
                   PATH=self.bin + os.pathsep + os.environ["PATH"],
                   DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   # The clock runs on from the chosen moment; timers keep the real one.
                   LD_PRELOAD=LIBFAKETIME, FAKETIME="@%s 09:00:00" % TODAY.isoformat(),
                   FAKETIME_DONT_FAKE_MONOTONIC="1")
        env.update(more_env)
        pyatspi.Registry.getDesktop(0)
        program = self.session.spawn([os.path.join(self.bin, "talvani-login"), "0", "x"],
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self._end, program)
        self.program = program
        window = wait_for(lambda: self._notice(program), 20, 0.1)
        if window is None:
            raise AssertionError("no notice on the accessibility bus (exit %r)" % program.poll())
        return window

    @staticmethod
    def _end(program):
        if program.poll() is None:
            program.kill()
        program.wait()

    def end_notice(self):
        """Ends the notice shown last, as the session would, and waits for it."""
        self.program.terminate()
        self.program.wait(10)

    def _press_alert(self, window):
        """Called with an error box before it is pressed away."""

    def _notice(self, program):
        """The window with both lists once it is there; an error box is
        pressed away as a user would."""
        if program.poll() is not None:
            return None
        try:
            return self._walk(program)
        except (TypeError, GLib.GError):
            return None  # a window went away during the walk; look again

    def _walk(self, program):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or not started_by(app.get_process_id(), program.pid):
                continue
            for window in (w for w in app if w is not None):
                if window.getRole() == pyatspi.ROLE_ALERT:
                    self._press_alert(window)
                    for button in descendants(window, pyatspi.ROLE_PUSH_BUTTON):
                        button.queryAction().doAction(0)
                elif len(descendants(window, pyatspi.ROLE_TEXT)) == 2:
                    return window
        return None

    def assertLists(self, window, today, tomorrow):
        labels = [label.name for label in descendants(window, pyatspi.ROLE_LABEL)]
        self.assertIn(date_line(TODAY), labels)
        self.assertIn(date_line(TOMORROW), labels)
        lists = {name: lines_of(node) for name, node in lists_of(window).items()}
        self.assertEqual(lists, {"Σήμερα": today, "Αύριο": tomorrow})



class LoginOnEaster(LoginNotice):

    def test_movable_names_first_then_the_users_lines_then_the_feasts(self):
        window = self.show("0505Δικός μου\n0506Δική μου\n0507Μεθαύριο\n")
        self.assertLists(window, EASTER + ["Δικός μου"] + EASTER_FEAST,
                         EASTER_MONDAY + ["Δική μου"] + EASTER_MONDAY_FEAST)

    def test_ctrl_z_in_the_users_file_leaves_the_movable_feasts(self):
        window = self.show("0505Δικός μου\n\x1a\n0506never read\n")
        self.assertLists(window, EASTER + ["Δικός μου"] + EASTER_FEAST, EASTER_MONDAY + EASTER_MONDAY_FEAST)

    def test_a_broken_table_of_the_users_is_told_and_the_installed_one_shown(self):
        window = self.show("0505Δικός μου\n", "0 Δικό μου Πάσχα\n+7x Θωμάς\n")
        self.assertLists(window, ["movable.dat, γρ. 2: λάθος"] + EASTER + ["Δικός μου"] + EASTER_FEAST,
                         EASTER_MONDAY + EASTER_MONDAY_FEAST)

    def test_error_in_the_users_file_leaves_the_movable_feasts(self):
        window = self.show("1a05not a date\n0505never read\n")
        self.assertLists(window, ["menoli.dat, γρ. 1: λάθος"] + EASTER + EASTER_FEAST,
                         EASTER_MONDAY + EASTER_MONDAY_FEAST)


if __name__ == "__main__":
    unittest.main()
