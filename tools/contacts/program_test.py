"""talvani-contacts as a user and the login start run it, installed with
the shipped data: names and file names that hold terminal controls,
double given names in the cache, a source that cannot be read, two
updates of the cache at once, and an update ended by a signal while it
writes the cache. Run inside
private-session hung, whose address book takes its names on the bus and
never answers: a source that holds an update for as long as its limit.

Usage: program_test.py PROGRAM DATA_DIR"""

import ctypes
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM, DATA = sys.argv[1:3]
del sys.argv[1:3]

# What could steer a terminal: C0 controls but the line end and the tab,
# DEL, and C1 controls as UTF-8.
RAW_CONTROL = re.compile(rb"[\x00-\x08\x0b-\x1f\x7f]|\xc2[\x80-\x9f]")
TEMPORARY = re.compile(r"^contacts\.[A-Za-z0-9]{6}$")
IN_CREATE = 0x100
SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)


def default_signals():
    # As the login start leaves them, whatever the test runner ignores.
    for number in SIGNALS:
        signal.signal(number, signal.SIG_DFL)


class Installed(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="talvani-contacts-")
        self.addCleanup(shutil.rmtree, self.scratch)
        bin_dir = os.path.join(self.scratch, "usr/bin")
        share = os.path.join(self.scratch, "usr/share/talvani")
        os.makedirs(bin_dir)
        os.makedirs(share)
        self.program = os.path.join(bin_dir, "talvani-contacts")
        shutil.copy(PROGRAM, self.program)
        for name in ("menoli.dat", "movable.dat", "names.dat", "latin.dat"):
            shutil.copy(os.path.join(DATA, name), share)
        self.home = os.path.join(self.scratch, "home")
        self.cache_folder = os.path.join(self.home, ".cache/talvani")
        self.cache = os.path.join(self.cache_folder, "contacts")
        os.makedirs(os.path.join(self.home, ".config/talvani"))

    def sources(self, *lines):
        with open(os.path.join(self.home, ".config/talvani/contacts.conf"), "w", encoding="utf-8") as conf:
            conf.write("".join(line + "\n" for line in lines))

    def vcards(self, name, cards):
        path = os.path.join(self.scratch.encode(), b"vcards", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            for card in cards:
                out.write(b"BEGIN:VCARD\r\nVERSION:3.0\r\n" + card + b"END:VCARD\r\n")
        return path

    def start(self, *arguments, bus=False, permissions_held=False):
        environment = {key: value for key, value in os.environ.items()
                       if not key.startswith("XDG_") and key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        environment.update(HOME=self.home, LC_ALL="C.UTF-8")
        if not bus:
            environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        command = [self.program, *arguments]
        if permissions_held and os.geteuid() == 0:
            # Root reads past permissions; without that power, as a user does not.
            command = ["setpriv", "--bounding-set=-dac_override,-dac_read_search",
                       "--inh-caps=-dac_override,-dac_read_search", *command]
        return subprocess.Popen(command, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, preexec_fn=default_signals)

    def run_program(self, *arguments, bus=False, permissions_held=False):
        process = self.start(*arguments, bus=bus, permissions_held=permissions_held)
        out, err = process.communicate(timeout=120)
        return process.returncode, out, err

    def leftovers(self):
        return sorted(name for name in os.listdir(self.cache_folder) if TEMPORARY.match(name))

    def cache_bytes(self):
        with open(self.cache, "rb") as cache:
            return cache.read()


class Escapes(Installed):
    """Names and file names holding ESC sequences and C1 controls: shown
    as visible symbols in the names printed and in every message."""

    def test_nothing_reaches_the_terminal_raw(self):
        steering = b"a\x1b]0;pwned\x07\xc2\x9b2J"
        folder_file = self.vcards(steering + b".vcf", [
            b"N:\x1b[2J;\xce\x93\xce\xb9\xcf\x8e\xcf\x81\xce\xb3\xce\xbf\xcf\x82\x1b[31m;;;\r\n"
            b"FN:\xce\x93\xce\xb9\xcf\x8e\xcf\x81\xce\xb3\xce\xbf\xcf\x82\x1b]0 title\x07 \xc2\x9b31m\r\n",
            b"TEL:0\r\n",
        ])
        missing = os.path.join(self.scratch.encode(), b"missing" + steering + b".vcf")
        self.sources(os.fsdecode(os.path.dirname(folder_file)), os.fsdecode(missing))
        shown = "a\u241b]0;pwned\u2407\ufffd2J".encode()
        for arguments in ([], ["--update-cache"]):
            with self.subTest(arguments=arguments):
                status, out, err = self.run_program(*arguments)
                self.assertEqual(status, 1, err)
                self.assertIsNone(RAW_CONTROL.search(out), out)
                self.assertIsNone(RAW_CONTROL.search(err.replace(b"\n", b"")), err)
                self.assertIn(shown + b".vcf: warning:", err)
                self.assertIn(b"missing" + shown + b".vcf: error:", err)
        _, out, _ = self.run_program()
        self.assertEqual(out.decode(), "Γιώργος [31m\tΓιώργος ]0 title 31m\n")


class DoubleNames(Installed):
    """A contact with a double given name is cached once for each of its
    names, with that name's calendar names; a surname after a name, or a
    word that is no name, brings none."""

    CASES = (
        ("hyphen", "Μαρία-Ελένη", ["Μαρία-Ελένη\tΜαρία Π.\tΜαρία", "Μαρία-Ελένη\tΜαρία Π.\tΕλένη"]),
        ("Latin letters", "Maria Eleni", ["Maria Eleni\tΜαρία Π.\tΜαρία", "Maria Eleni\tΜαρία Π.\tΕλένη"]),
        ("en dash", "Άννα – Μαρία", ["Άννα – Μαρία\tΜαρία Π.\tΆννα", "Άννα – Μαρία\tΜαρία Π.\tΜαρία"]),
        ("one name", "Ελένη", ["Ελένη\tΜαρία Π.\tΕλένη"]),
        ("genitive surname", "Μαρία Παπαδοπούλου", ["Μαρία Παπαδοπούλου\tΜαρία Π."]),
        ("no name", "Kevin-Maria", ["Kevin-Maria\tΜαρία Π."]),
    )

    def test_a_contact_for_each_name(self):
        for name, given, lines in self.CASES:
            with self.subTest(name):
                card = self.vcards(b"one.vcf", [f"N:Π.;{given};;;\r\nFN:Μαρία Π.\r\n".encode()])
                self.sources(os.fsdecode(card))
                status, out, err = self.run_program("--update-cache")
                self.assertEqual((status, out, err), (0, b"", b""))
                self.assertEqual(self.cache_bytes().decode(),
                                 f"[{os.fsdecode(card)}]\n" + "".join(line + "\n" for line in lines))


class Kept(Installed):
    """A source that cannot be read keeps its contacts of the last update,
    update after update, until it is gone; a cache of an earlier version,
    which says nothing of where its contacts came from, is read and
    replaced."""

    def test_kept_while_unreadable_dropped_once_gone(self):
        if os.geteuid() == 0 and not shutil.which("setpriv"):
            self.skipTest("as root, setpriv is needed to read as a user does")
        phone = self.vcards(b"phone.vcf", ["N:;Ελένη;;;\r\nFN:Ελένη Οικονόμου\r\n".encode()])
        other = self.vcards(b"other.vcf", ["N:;Γιώργος;;;\r\nFN:Γιώργος Π.\r\n".encode()])
        self.sources(os.fsdecode(phone), os.fsdecode(other))
        os.makedirs(self.cache_folder)
        with open(self.cache, "w", encoding="utf-8") as old:
            old.write("Άννα\tΆννα Κ.\tΆννα\n")
        self.assertEqual(self.run_program("--update-cache"), (0, b"", b""))
        phone_lines = f"[{os.fsdecode(phone)}]\nΕλένη\tΕλένη Οικονόμου\tΕλένη\n"
        other_lines = f"[{os.fsdecode(other)}]\nΓιώργος\tΓιώργος Π.\tΓεώργιος\n"
        self.assertEqual(self.cache_bytes().decode(), phone_lines + other_lines)

        os.chmod(phone, 0)
        for update in ("first", "second"):
            with self.subTest(update):
                status, out, err = self.run_program("--update-cache", permissions_held=True)
                self.assertEqual((status, out), (1, b""), err)
                self.assertEqual(err.decode(), f"talvani-contacts: {os.fsdecode(phone)}: error: cannot be read: "
                                 "Permission denied\n"
                                 f"talvani-contacts: {os.fsdecode(phone)}: warning: its one contact of the last "
                                 "read is kept until it can be read again\n")
                self.assertEqual(self.cache_bytes().decode(), other_lines + phone_lines)

        os.remove(phone)
        status, _, err = self.run_program("--update-cache", permissions_held=True)
        self.assertEqual(status, 1, err)
        self.assertNotIn(b"warning", err)
        self.assertEqual(self.cache_bytes().decode(), other_lines)


class Lock(Installed):
    """Two updates at once, one held by an address book that never
    answers: the second leaves at once, and the first writes the cache."""

    def holds_lock(self, pid):
        inode = os.stat(self.cache + ".lock").st_ino
        with open("/proc/locks", encoding="ascii") as locks:
            for line in locks:
                fields = line.split()
                if "FLOCK" in fields and fields[4] == str(pid) and fields[5].split(":")[-1] == str(inode):
                    return True
        return False

    def test_second_update_leaves_it_to_the_first(self):
        self.assertIn("DBUS_SESSION_BUS_ADDRESS", os.environ, "not run in private-session hung")
        card = self.vcards(b"one.vcf", ["N:;Ελένη;;;\r\nFN:Ελένη Οικονόμου\r\n".encode()])
        self.sources(os.fsdecode(card), "eds")
        first = self.start("--update-cache", bus=True)
        self.addCleanup(first.kill)
        deadline = time.monotonic() + 30
        while not (os.path.exists(self.cache + ".lock") and self.holds_lock(first.pid)):
            self.assertIsNone(first.poll(), "the first update ended before it was seen holding the lock")
            self.assertLess(time.monotonic(), deadline, "the first update never took the lock")
            time.sleep(0.01)

        started = time.monotonic()
        status, out, err = self.run_program("--update-cache", bus=True)
        self.assertEqual((status, out, err), (0, b"", "talvani-contacts: another update of the contact cache is "
                                                    "running; this one leaves it to that\n".encode()))
        self.assertLess(time.monotonic() - started, 5, "the second update waited")
        self.assertIsNone(first.poll(), "the second update ended only after the first")
        self.assertFalse(os.path.exists(self.cache), "the second update wrote the cache")

        _, err = first.communicate(timeout=120)
        self.assertEqual(first.returncode, 1, err)
        self.assertIn(b"eds: error:", err)
        self.assertEqual(self.cache_bytes(), b"[" + card + "]\nΕλένη\tΕλένη Οικονόμου\tΕλένη\n".encode())
        self.assertEqual(self.leftovers(), [])


class Inotify:
    """The files made in a folder, as the kernel reports them."""

    def __init__(self, folder):
        libc = ctypes.CDLL(None, use_errno=True)
        self.fd = libc.inotify_init1(os.O_CLOEXEC)
        if self.fd < 0 or libc.inotify_add_watch(self.fd, os.fsencode(folder), IN_CREATE) < 0:
            raise OSError(ctypes.get_errno(), "inotify")

    def close(self):
        os.close(self.fd)

    def created(self, timeout):
        if not select.select([self.fd], [], [], timeout)[0]:
            return []
        data, names = os.read(self.fd, 65536), []
        while data:
            _, _, _, length = struct.unpack_from("iIII", data)
            names.append(data[16:16 + length].rstrip(b"\0").decode())
            data = data[16 + length:]
        return names


class SignalDuringWrite(Installed):
    """The update stopped as soon as its temporary file is made, then sent
    the signal: it ends as the signal says, the temporary file goes, and
    the old cache stays whole. A write too quick to catch is tried again."""

    ATTEMPTS = 10
    # Large, so that the write lasts: some 20 MB of cache. A sanitized
    # build writes ten times slower, and reads far slower still.
    CONTACTS = 4000 if "ASAN_OPTIONS" in os.environ else 40000

    def setUp(self):
        super().setUp()
        long = "Παπαδόπουλος" * 15
        self.card = self.vcards(b"many.vcf", [f"N:{long}{i};Γιώργος;;;\r\nFN:Γιώργος {long}{i}\r\n".encode()
                                              for i in range(self.CONTACTS)])
        self.sources(os.fsdecode(self.card))
        status, _, err = self.run_program("--update-cache")
        self.assertEqual(status, 0, err)
        self.old = self.cache_bytes()
        with open(self.card, "ab") as more:
            more.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ζωή\r\nEND:VCARD\r\n".encode())

    def caught_while_writing(self, number):
        watch = Inotify(self.cache_folder)
        try:
            update = self.start("--update-cache")
            while update.poll() is None:
                if any(TEMPORARY.match(name) for name in watch.created(0.5)):
                    update.send_signal(signal.SIGSTOP)
                    break
        finally:
            watch.close()
        # Stopped for certain, or ended, before the folder is looked at;
        # an end is left for communicate to collect.
        state = os.waitid(os.P_PID, update.pid, os.WSTOPPED | os.WEXITED | os.WNOWAIT)
        caught = state.si_code == os.CLD_STOPPED and self.leftovers() != []
        if caught:
            update.send_signal(number)
        update.send_signal(signal.SIGCONT)
        update.communicate(timeout=120)
        if caught:
            self.assertEqual(update.returncode, -number)
        return caught

    def test_leaves_no_temporary_file(self):
        for number in SIGNALS:
            with self.subTest(signal=signal.Signals(number).name):
                for _ in range(self.ATTEMPTS):
                    if self.caught_while_writing(number):
                        break
                    # Written whole in the meantime: the old cache again.
                    with open(self.cache, "wb") as cache:
                        cache.write(self.old)
                else:
                    self.fail(f"no write caught in {self.ATTEMPTS} attempts")
                self.assertEqual(self.leftovers(), [])
                self.assertEqual(self.cache_bytes(), self.old)


if __name__ == "__main__":
    unittest.main(verbosity=2)
