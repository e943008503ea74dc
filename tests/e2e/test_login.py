"""The notice as the desktop starts it, through the installed talvani-login:
the first start before the user has name days of their own, the daily
start, and one notice at a time."""

import datetime
import glob
import os
import signal
import subprocess
import tempfile
import time
import unittest

from test_talvani import GREEN, SLACK, TODAY_LIST, TOMORROW_LIST, count_colour
from xsession import BOX_CAPTION, MAIN_CAPTION, XTestCase, wait_for

CMAKE = os.environ.get("CMAKE", "cmake")
BUILD = os.environ.get("TALVANI_BUILD", "")

# libfaketime loaded straight into the scripts and the program, without the
# faketime wrapper's extra process, so that the notice keeps the pid it
# started with.
LIBFAKETIME = (glob.glob("/usr/lib/*/faketime/libfaketime.so.1") or [""])[0]

# A day without movable feasts, so that what the lists show comes from the
# fixed name days alone.
DAY = datetime.date(2027, 12, 15)
NEXT_DAY = DAY + datetime.timedelta(days=1)


class LoginTestCase(XTestCase):
    """The build installed once for the class; each test a home of its own,
    empty, and its own display."""

    @classmethod
    def setUpClass(cls):
        if not LIBFAKETIME:
            raise RuntimeError("libfaketime is not installed (scripts/install-deps)")
        cls._root = tempfile.TemporaryDirectory(prefix="talvani-login-")
        root = cls._root.name
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", "/usr"], check=True,
                       env=dict(os.environ, DESTDIR=root), stdout=subprocess.DEVNULL)
        cls.login_program = os.path.join(root, "usr", "bin", "talvani-login")

    @classmethod
    def tearDownClass(cls):
        cls._root.cleanup()

    def setUp(self):
        super().setUp()
        self.home = os.path.join(self.scratch, "home")
        os.mkdir(self.home)
        self.env.update(HOME=self.home, PATH=os.path.dirname(self.login_program) + os.pathsep
                        + os.environ["PATH"])
        for var in ("XDG_DATA_HOME", "XDG_STATE_HOME"):
            self.env.pop(var, None)
        self._started = []
        self.addCleanup(self._end_started)

    def login(self, *args, day=DAY):
        """Starts talvani-login with args at 09:00 on day."""
        env = dict(self.env, LD_PRELOAD=LIBFAKETIME, FAKETIME="@%s 09:00:00" % day.isoformat(),
                   FAKETIME_DONT_FAKE_MONOTONIC="1")
        p = self.spawn([self.login_program, *args], env=env, cwd=self.scratch,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._started.append(p)
        return p

    def _end_started(self):
        for p in self._started:
            if p.poll() is None:
                p.kill()
            p.wait()

    def shown(self, process):
        """The notice's window once both lists show names, no report on the way."""
        w = self.wait_window(MAIN_CAPTION, process)
        self.assertEqual(self.windows(BOX_CAPTION), [], "an error report")
        filled = wait_for(lambda: all(count_colour(self.grab(w), box, GREEN)
                                      for box in (TODAY_LIST, TOMORROW_LIST)), 5, 0.1)
        self.assertTrue(filled, "a list without names")
        return w

    def close(self, window, process):
        self.close_request(window)
        self.assertEqual(self.wait_exit(process, SLACK)[0], 0)

    def windows_after(self, process, what):
        """Checks that the start ends, soon, with 0; returns the program's
        windows a second later."""
        code, _ = self.wait_exit(process, SLACK)
        self.assertEqual(code, 0, what)
        time.sleep(1)
        return self.windows(MAIN_CAPTION) + self.windows(BOX_CAPTION)

    def home_listing(self):
        found = []
        for folder, dirs, files in os.walk(self.home):
            for name in dirs + files:
                path = os.path.join(folder, name)
                st = os.lstat(path)
                found.append((os.path.relpath(path, self.home), st.st_mode, st.st_size,
                              st.st_mtime_ns))
        st = os.lstat(self.home)
        return sorted(found), st.st_mtime_ns


class FirstLogin(LoginTestCase):

    def test_the_installed_name_days_and_nothing_written_in_the_home(self):
        before = self.home_listing()
        p = self.login("0", "x")
        self.close(self.shown(p), p)
        self.assertEqual(self.home_listing(), before, "the home changed")


    def test_ended_by_the_session_as_by_its_signal(self):
        # A service manager counts an exit status of 143 as a failure.
        for sig in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(sig.name):
                p = self.login("0", "x")
                self.shown(p)
                p.send_signal(sig)
                self.assertEqual(self.wait_exit(p, SLACK)[0], -sig)
                self.assertTrue(wait_for(lambda: not self.windows(MAIN_CAPTION), 5), "the notice stayed")


class ContactsSetUp(LoginTestCase):
    """The first start after the user set up contacts, with the cache of
    the starts before: it waits for the update, as the very first start
    does, and its notice shows them."""

    def test_the_first_start_after_contacts_conf_is_written(self):
        cache = os.path.join(self.env["XDG_CACHE_HOME"], "talvani", "contacts")
        cards = os.path.join(self.scratch, "cards.vcf")
        conf = os.path.join(self.env["XDG_CONFIG_HOME"], "talvani", "contacts.conf")
        joined = os.path.join(self.env["XDG_RUNTIME_DIR"], "talvani", "menoli.dat")
        os.makedirs(os.path.dirname(cache))
        os.makedirs(os.path.dirname(conf))
        with open(cards, "w", encoding="utf-8") as f:
            f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Παπαδόπουλος;Λευτέρης;;;\r\n"
                    "FN:Λευτέρης Παπαδόπουλος\r\nEND:VCARD\r\n")
        # The wait is bounded: a machine too busy to read the card in time
        # rightly shows the notice without it, so up to three first starts
        # are tried, each once the update of the one before has ended.
        for attempt in range(3):
            with open(cache, "w", encoding="utf-8"):
                pass
            an_hour_ago = time.time() - 3600
            os.utime(cache, (an_hour_ago, an_hour_ago))
            with open(conf, "w", encoding="utf-8") as f:
                f.write(cards + "\n")
            p = self.login("0", "x")
            w = self.shown(p)
            with open(joined, encoding="utf-8") as f:
                first = f.readline()
            self.close(w, p)
            if first.startswith(DAY.strftime("%m%d") + "★ ") and "Λευτέρης" in first:
                return
            self.assertTrue(wait_for(lambda: os.path.getsize(cache) > 0, 30), "the update never wrote the cache")
        self.fail("no first start after contacts.conf was written showed the contact: %r" % first)


class DailyStart(LoginTestCase):

    def test_once_a_day_a_login_start_counted(self):
        # talvani-autostart on makes the folder in which the day is kept.
        os.makedirs(os.path.join(self.home, ".local", "state", "talvani"))
        p = self.login("0", "x")
        self.close(self.shown(p), p)

        p = self.login("--daily", "0", "x")
        self.assertEqual(self.windows_after(p, "the daily start"), [],
                         "a second notice on the day of a login")

        p = self.login("--daily", "0", "x", day=NEXT_DAY)
        self.close(self.shown(p), p)
        p = self.login("--daily", "0", "x", day=NEXT_DAY)
        self.assertEqual(self.windows_after(p, "the daily start again"), [],
                         "the daily notice twice in a day")


    def test_a_record_that_is_no_file_is_no_record(self):
        # A FIFO would be waited on for ever, with the session's lock held.
        state = os.path.join(self.home, ".local", "state", "talvani")
        os.makedirs(state)
        os.mkfifo(os.path.join(state, "last-notice"))
        p = self.login("--daily", "0", "x")
        self.close(self.shown(p), p)
        p = self.login("--daily", "0", "x")
        self.assertEqual(self.windows_after(p, "the daily start after it"), [],
                         "the daily notice twice in a day")

    def test_a_notice_not_shown_is_not_kept(self):
        state = os.path.join(self.home, ".local", "state", "talvani")
        os.makedirs(state)
        display = self.env.pop("DISPLAY")
        p = self.login("--daily", "0", "x")
        self.assertEqual(self.wait_exit(p, SLACK)[0], 1, "the daily start without a display")
        self.assertEqual(os.listdir(state), [], "a day kept without a notice")
        self.env["DISPLAY"] = display
        p = self.login("--daily", "0", "x")
        self.close(self.shown(p), p)


class OneAtATime(LoginTestCase):

    def test_a_second_start_shows_nothing_while_one_is_open(self):
        for end in ("close", "kill"):
            with self.subTest(end):
                first = self.login("0", "x")
                w = self.shown(first)
                # The daily start on a day without a notice still waits its turn.
                for args, day in [((), DAY), (("--daily",), NEXT_DAY)]:
                    second = self.login(*args, "0", "x", day=day)
                    self.assertEqual(self.windows_after(second, "the second start %s" % (args,)),
                                     [w], "the windows while the first is open")
                if end == "close":
                    self.close(w, first)
                else:
                    first.send_signal(signal.SIGKILL)
                    first.wait()
                # Once it is gone, the next start shows.
                self.assertTrue(wait_for(lambda: not self.windows(MAIN_CAPTION), 5))
                p = self.login("0", "x")
                self.close(self.shown(p), p)


if __name__ == "__main__":
    unittest.main()
