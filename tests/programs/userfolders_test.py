#!/usr/bin/env python3
"""Every program that reads the user's folders finds the same folder by the
one XDG rule: an unset, empty or relative XDG variable is ignored in favour
of its default under HOME, an absolute one is used.

Each row puts a marked file in every folder the program could mistake for
the right one (the default under HOME, the relative value taken from the
working folder, the absolute value) and asks the program which it read.

Usage: userfolders_test.py DATA_DIR when=PROGRAM calendar=PROGRAM ...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

DATA_DIR = ""
PROGRAMS = {}

# Where each variable points when unset, under HOME; None: nowhere.
DEFAULTS = {
    "XDG_DATA_HOME": ".local/share",
    "XDG_CONFIG_HOME": ".config",
    "XDG_CACHE_HOME": ".cache",
    "XDG_STATE_HOME": ".local/state",
    "XDG_RUNTIME_DIR": None,
}

# The values of a row: how the variable is set, and which folder that means.
VALUES = [
    ("unset", None, "default"),
    ("empty", "", "default"),
    ("relative", "rel", "default"),
    ("dot relative", "./rel", "default"),
    ("absolute", "ABSOLUTE", "absolute"),
]

# A name for each place a file may be found, as a name day or a surname.
MARKS = {"default": "Αρχικός", "relative": "Σχετικός", "absolute": "Απόλυτος"}
LATIN = {"default": "Zdefaultis", "relative": "Zrelativis", "absolute": "Zabsolutis"}


class Row:
    """A scratch home, working folder and absolute folder for one row."""

    def __init__(self, scratch, variable, value):
        self.scratch = scratch
        self.home = os.path.join(scratch, "home")
        self.work = os.path.join(scratch, "work")
        self.absolute = os.path.join(scratch, "abs")
        self.tmp = os.path.join(scratch, "tmp")
        for folder in (self.home, self.work, self.absolute, self.tmp):
            os.makedirs(folder)
        self.variable = variable
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LANG", "LANGUAGE") and not k.startswith(("XDG_", "LC_"))}
        self.env.update(HOME=self.home, LC_ALL="C.UTF-8", TMPDIR=self.tmp)
        # No session bus: the desktop's address book stays out of it.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(scratch, "no-bus")
        if value == "ABSOLUTE":
            value = self.absolute
        if value is not None:
            self.env[variable] = value
        self.value = value

    def folders(self, variable):
        """The places a program might take for the variable's folder."""
        places = {}
        if DEFAULTS[variable] is not None:
            places["default"] = os.path.join(self.home, DEFAULTS[variable])
        if variable == self.variable:
            places["relative"] = os.path.join(self.work, "rel")
            places["absolute"] = self.absolute
        return places

    def write(self, variable, name, text_of):
        """Writes text_of(mark) as talvani/NAME in each place of the variable."""
        for mark, folder in self.folders(variable).items():
            path = os.path.join(folder, "talvani", name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text_of(mark))

    def run(self, program, *arguments):
        return subprocess.run([PROGRAMS[program], *arguments], cwd=self.work, env=self.env, capture_output=True,
                              text=True, timeout=60, check=False)


def shipped(name):
    with open(os.path.join(DATA_DIR, name), encoding="utf-8") as file:
        return file.read()


def menoli(mark):
    """The shipped name days with one day more, of the mark's name."""
    return shipped("menoli.dat") + "0115" + MARKS[mark] + "\n"


def vcard(row, mark):
    """A vCard file of one Giorgos with the mark for a surname; its path."""
    path = os.path.join(row.scratch, mark + ".vcf")
    with open(path, "w", encoding="utf-8") as out:
        out.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:%s;Γιώργος;;;\r\nFN:Γιώργος %s\r\nEND:VCARD\r\n"
                  % (MARKS[mark], MARKS[mark]))
    return path


def seen(text):
    return sorted(mark for mark, name in MARKS.items() if name in text)


# The probes: what each program shows of the folder it took for a variable,
# as the list of marks it read.

def when_data(row):
    row.write("XDG_DATA_HOME", "names.dat", lambda mark: LATIN[mark] + "\tΠαρασκευή\n")
    result = row.run("when", "--from", "2027-01-01", *LATIN.values())
    unknown = result.stderr
    return sorted(mark for mark, name in LATIN.items() if "'%s'" % name not in unknown)


def calendar_data(row):
    row.write("XDG_DATA_HOME", "menoli.dat", menoli)
    result = row.run("calendar", "--from-year", "2027", "--years", "1")
    return seen(result.stdout)


def contacts_conf(row, variable="XDG_CONFIG_HOME"):
    row.write(variable, "contacts.conf", lambda mark: vcard(row, mark) + "\n")


def calendar_config(row):
    contacts_conf(row)
    result = row.run("calendar", "--from-year", "2027", "--years", "1", "--contacts")
    return seen(result.stdout)


def contacts_config(row):
    contacts_conf(row)
    return seen(row.run("contacts").stdout)


def contacts_cache(row):
    contacts_conf(row)
    row.run("contacts", "--update-cache")
    return sorted(mark for mark, folder in row.folders("XDG_CACHE_HOME").items()
                  if os.path.exists(os.path.join(folder, "talvani", "contacts")))


def provider_data(row):
    row.write("XDG_DATA_HOME", "menoli.dat", menoli)
    found = []
    for mark, name in MARKS.items():
        result = row.run("search-provider", "--show", "name:" + name)
        if "no name day found" not in result.stderr:
            found.append(mark)
    return sorted(found)


def provider_cache(row):
    row.write("XDG_CACHE_HOME", "contacts",
              lambda mark: "Γιώργος\tΓιώργος %s\tΓεώργιος\n" % MARKS[mark])
    found = []
    for mark, name in MARKS.items():
        result = row.run("search-provider", "--show", "contact:Γιώργος " + name)
        if "no name day found" not in result.stderr:
            found.append(mark)
    return sorted(found)


def login_run(row, *arguments):
    """talvani-login with stand-ins beside it for the notice and the
    contacts: the notice keeps the name-day file it was given and where it ran."""
    row.env["TALVANI_SEEN"] = os.path.join(row.scratch, "seen")
    row.run("login", *arguments)


def login_data(row):
    row.write("XDG_DATA_HOME", "menoli.dat", menoli)
    login_run(row)
    with open(row.env["TALVANI_SEEN"], encoding="utf-8") as file:
        return seen(file.read())


def login_state(row):
    # The daily start makes the folder of its record.
    login_run(row, "--daily")
    return sorted(mark for mark, folder in row.folders("XDG_STATE_HOME").items()
                  if os.path.exists(os.path.join(folder, "talvani", "last-notice")))


def login_runtime(row):
    login_run(row)
    with open(row.env["TALVANI_SEEN"] + ".where", encoding="utf-8") as file:
        where = file.read().strip()
    return sorted(mark for mark, folder in row.folders("XDG_RUNTIME_DIR").items()
                  if where == os.path.join(folder, "talvani"))


# Which program reads which variable, and how that is seen.
PROBES = [
    ("XDG_DATA_HOME", "when", when_data),
    ("XDG_DATA_HOME", "calendar", calendar_data),
    ("XDG_DATA_HOME", "search-provider", provider_data),
    ("XDG_DATA_HOME", "login", login_data),
    ("XDG_CONFIG_HOME", "contacts", contacts_config),
    ("XDG_CONFIG_HOME", "calendar", calendar_config),
    ("XDG_CACHE_HOME", "contacts", contacts_cache),
    ("XDG_CACHE_HOME", "search-provider", provider_cache),
    ("XDG_STATE_HOME", "login", login_state),
    ("XDG_RUNTIME_DIR", "login", login_runtime),
]


class TheOneRule(unittest.TestCase):
    def test_each_program_takes_the_same_folder(self):
        for variable, program, probe in PROBES:
            for label, value, expected in VALUES:
                with self.subTest(variable=variable, value=label, program="talvani-" + program):
                    with tempfile.TemporaryDirectory() as scratch:
                        row = Row(scratch, variable, value)
                        want = [expected] if expected in row.folders(variable) else []
                        self.assertEqual(probe(row), want)


def install(prefix, programs, stand_ins):
    """The programs under PREFIX/bin with the shipped data under
    PREFIX/share/talvani, as installed; stand-ins are small scripts."""
    bin_dir = os.path.join(prefix, "bin")
    os.makedirs(bin_dir)
    shutil.copytree(DATA_DIR, os.path.join(prefix, "share", "talvani"))
    for name in programs:
        PROGRAMS[name] = shutil.copy(BUILT[name], os.path.join(bin_dir, "talvani-" + name))
    for name, script in stand_ins.items():
        path = os.path.join(bin_dir, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write("#!/bin/sh\n" + script)
        os.chmod(path, 0o755)


BUILT = {}

if __name__ == "__main__":
    DATA_DIR = sys.argv[1]
    for argument in sys.argv[2:]:
        name, _, path = argument.partition("=")
        BUILT[name] = path
    with tempfile.TemporaryDirectory() as installed:
        install(os.path.join(installed, "usr"), ["when", "calendar", "contacts", "search-provider"], {})
        # talvani-login beside a stand-in notice and contacts reader.
        install(os.path.join(installed, "login"), ["login"], {
            "talvani": 'cat menoli.dat >"$TALVANI_SEEN"\npwd >"$TALVANI_SEEN.where"\n',
            "talvani-contacts": "exit 0\n",
        })
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
