"""Every program's own messages in the user's language: under el_GR.UTF-8
in Greek, under C.UTF-8 in English, one table of usage errors and
not-found messages, with the exit status and the "program: message" shape
kept. The programs run from the build, where the catalogue compiled into
it is found, and from an installation in a scratch prefix, where the
installed one is. The notice's own texts stay as they are in both.

Usage: language_test.py PRIVATE_LOCALE DATA_DIR CATALOGUE AUTOSTART talvani-NAME=PATH..."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

PRIVATE_LOCALE, DATA, CATALOGUE, AUTOSTART = sys.argv[1:5]
PROGRAMS = dict(argument.split("=", 1) for argument in sys.argv[5:])
SCRATCH = tempfile.mkdtemp(prefix="talvani-language-")
LOCALES = os.path.join(SCRATCH, "locales")
HOME = os.path.join(SCRATCH, "home")
PREFIX = os.path.join(SCRATCH, "usr")
MISSING = os.path.join(SCRATCH, "missing.dat")
NO_SUCH_DAY = os.path.join(SCRATCH, "no-such-day.dat")


def install():
    """The programs, the data and the catalogue under a scratch prefix."""
    os.makedirs(os.path.join(PREFIX, "bin"))
    for name, path in PROGRAMS.items():
        shutil.copy(path, os.path.join(PREFIX, "bin", name))
    shutil.copy(AUTOSTART, os.path.join(PREFIX, "bin", "talvani-autostart"))
    os.chmod(os.path.join(PREFIX, "bin", "talvani-autostart"), 0o755)
    shutil.copytree(DATA, os.path.join(PREFIX, "share", "talvani"))
    messages = os.path.join(PREFIX, "share", "locale", "el", "LC_MESSAGES")
    os.makedirs(messages)
    shutil.copy(CATALOGUE, os.path.join(messages, "talvani.mo"))
    # A contact with no given name, one with a name no calendar has, one with a day.
    cards = os.path.join(SCRATCH, "cards.vcf")
    with open(cards, "w", encoding="utf-8") as out:
        for n, fn in (("Παπάς;;;;", "Παπάς"), (";Zzyzx;;;", "Zzyzx Q."), (";Ελένη;;;", "Ελένη Π.")):
            out.write(f"BEGIN:VCARD\r\nVERSION:3.0\r\nN:{n}\r\nFN:{fn}\r\nEND:VCARD\r\n")
    with open(NO_SUCH_DAY, "w", encoding="utf-8") as out:
        out.write("0230Κάτι\n")
    os.makedirs(os.path.join(HOME, ".config", "talvani"))
    with open(os.path.join(HOME, ".config", "talvani", "contacts.conf"), "w", encoding="utf-8") as out:
        out.write(cards + "\n")


def installed(name):
    return os.path.join(PREFIX, "bin", name)


def built(name):
    return PROGRAMS[name]


def matches(line, pattern):
    """Whether the line is the pattern, each * in it standing for any text."""
    return re.fullmatch(".*".join(map(re.escape, pattern.split("*"))), line) is not None


def run(program, arguments, locale):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": HOME, "LOCPATH": LOCALES, "LC_ALL": locale}
    done = subprocess.run([program] + arguments, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


# name, program, arguments, status, where the message is (out or err), its
# first line in English and in Greek (patterns: * where the system's or the
# day's words stand).
CASES = [
    ("unknown option", built("talvani-when"), ["-x", "Ελένη"], 2, "err",
     "talvani-when: unknown option '-x'", "talvani-when: άγνωστη επιλογή '-x'"),
    ("value missing", built("talvani-movable"), ["--from"], 2, "err",
     "talvani-movable: option '--from' needs a value", "talvani-movable: η επιλογή '--from' θέλει τιμή"),
    ("stray argument", built("talvani-contacts"), ["x"], 2, "err",
     "talvani-contacts: unexpected argument 'x'", "talvani-contacts: απρόσμενο όρισμα 'x'"),
    ("years out of range", built("talvani-calendar"), ["--years", "0"], 2, "err",
     "talvani-calendar: '0' is not a number of years from 1 to 100",
     "talvani-calendar: το '0' δεν είναι αριθμός ετών από 1 έως 100"),
    ("login option", built("talvani-login"), ["--x"], 2, "err",
     "talvani-login: unknown option '--x'", "talvani-login: άγνωστη επιλογή '--x'"),
    ("provider seconds", built("talvani-search-provider"), ["--idle-seconds", "0"], 2, "err",
     "talvani-search-provider: --idle-seconds takes a whole number of seconds from 1 to *, not '0'",
     "talvani-search-provider: το --idle-seconds παίρνει ακέραιο αριθμό δευτερολέπτων από 1 έως *, όχι '0'"),
    ("check two files", built("talvani-check"), ["a", "b"], 2, "err",
     "talvani-check: only one FILE may be given", "talvani-check: μόνο ένα FILE μπορεί να δοθεί"),
    ("a finding", built("talvani-check"), [NO_SUCH_DAY], 0, "out",
     f"{NO_SUCH_DAY}:1: warning: February has no day 30; the entry is never shown",
     f"{NO_SUCH_DAY}:1: προειδοποίηση: δεν υπάρχει 30 Φεβρουαρίου· η καταχώριση δεν εμφανίζεται ποτέ"),
    ("usage", built("talvani-when"), ["--help"], 0, "out",
     "Usage: talvani-when [--from YYYY-MM-DD] NAME...  (prints *", "Χρήση: talvani-when [--from YYYY-MM-DD] NAME...  (τυπώνει *"),
    ("movable table missing", installed("talvani-check"), ["--movable", MISSING], 3, "err",
     f"talvani-check: {MISSING}: error: cannot be read: No such file or directory",
     f"talvani-check: {MISSING}: σφάλμα: δεν διαβάζεται: *"),
    # The notice's own words for its file, as its error report gives them.
    ("name-day file missing", installed("talvani-check"), [MISSING], 3, "err",
     f"talvani-check: {MISSING}: File not found.", f"talvani-check: {MISSING}: File not found."),
    ("unknown name", installed("talvani-when"), ["Zzyzx"], 1, "err",
     "talvani-when: no name day known for 'Zzyzx'", "talvani-when: δεν είναι γνωστή γιορτή για το 'Zzyzx'"),
    ("near name", installed("talvani-when"), ["Katerna"], 1, "err",
     "talvani-when: no name day known for 'Katerna'; did you mean Αικατερίνη?",
     "talvani-when: δεν είναι γνωστή γιορτή για το 'Katerna'· μήπως εννοείτε Αικατερίνη;"),
    ("not found in the search", installed("talvani-search-provider"), ["--show", "name:Zzyzx"], 1, "err",
     "talvani-search-provider: no name day found for 'name:Zzyzx'",
     "talvani-search-provider: δεν βρέθηκε γιορτή για το 'name:Zzyzx'"),
    ("contact without a given name", installed("talvani-when"), ["--contacts"], 1, "out",
     "Παπάς (no given name): no name day found", "Παπάς (χωρίς μικρό όνομα): δεν βρέθηκε γιορτή"),
    ("bad time", installed("talvani-autostart"), ["on", "25:00"], 2, "err",
     "talvani-autostart: '25:00' is not a time of day such as 07:30",
     "talvani-autostart: το '25:00' δεν είναι ώρα της ημέρας όπως 07:30"),
    ("bad word", installed("talvani-autostart"), ["sometimes"], 2, "err",
     "usage: talvani-autostart on [--calendar] [HH:MM] | off | status | --help",
     "χρήση: talvani-autostart on [--calendar] [HH:MM] | off | status | --help"),
    ("status", installed("talvani-autostart"), ["status"], 0, "out",
     "At login: off.", "Στη σύνδεση: ανενεργό."),
]


class Language(unittest.TestCase):
    def check(self, locale, english):
        for name, program, arguments, status, stream, in_english, in_greek in CASES:
            with self.subTest(name, locale=locale):
                got, out, err = run(program, arguments, locale)
                self.assertEqual(got, status, err)
                lines = (out if stream == "out" else err).split("\n")
                expected = in_english if english else in_greek
                self.assertTrue(matches(lines[0], expected), f"{lines[0]!r} is not {expected!r}")
                if status == 2 and stream == "err" and not program.endswith("autostart"):
                    base = os.path.basename(program)
                    hint = (f"Try '{base} --help' for more information." if english
                            else f"Δοκιμάστε '{base} --help' για περισσότερα.")
                    self.assertEqual(lines[1], hint)

    def test_greek(self):
        self.check("el_GR.UTF-8", english=False)

    def test_english(self):
        self.check("C.UTF-8", english=True)

    def test_contact_labels(self):
        """The rest of the --contacts lines: a name no calendar has, and the next day."""
        for locale, unknown, next_day in (
                ("C.UTF-8", "Zzyzx Q. (Zzyzx): no name day found", "Ελένη Π. (Ελένη): Ελένη, next *"),
                ("el_GR.UTF-8", "Zzyzx Q. (Zzyzx): δεν βρέθηκε γιορτή", "Ελένη Π. (Ελένη): Ελένη, επόμενη *")):
            with self.subTest(locale=locale):
                _, out, _ = run(installed("talvani-when"), ["--contacts"], locale)
                lines = out.split("\n")
                self.assertIn(unknown, lines)
                self.assertTrue(any(matches(line, next_day) for line in lines), out)


if __name__ == "__main__":
    subprocess.run(["sh", PRIVATE_LOCALE, LOCALES, "el_GR.UTF-8"], check=True)
    install()
    try:
        unittest.main(argv=sys.argv[:1], verbosity=2)
    finally:
        shutil.rmtree(SCRATCH, ignore_errors=True)
