"""Every program's command line, one table: the exit status and the first
line of what it prints (standard output for --help and --version, standard
error otherwise) for the cases every program answers alike.

Usage: commandline_test.py VERSION talvani-NAME=PATH..."""

import fnmatch
import os
import subprocess
import sys
import tempfile

VERSION = sys.argv[1]
PROGRAMS = dict(argument.split("=", 1) for argument in sys.argv[2:])

# A home of the test's own: no data of the user's, an empty list of contact
# sources, and a cache folder that cannot be made (a file stands in its way).
HOME = tempfile.mkdtemp(prefix="talvani-programs-")
os.makedirs(os.path.join(HOME, ".config", "talvani"))
open(os.path.join(HOME, ".config", "talvani", "contacts.conf"), "w").close()
open(os.path.join(HOME, ".cache"), "w").close()
MISSING = os.path.join(HOME, "missing.dat")

HELP, VERSION_LINE, USAGE_HINT = object(), object(), object()

# program, arguments, status, first line (a pattern with * where a path of
# the build stands). HELP: the usage on standard output; VERSION_LINE: the
# program and the version there.
CASES = [
    ("talvani-check", ["--help"], 0, HELP),
    ("talvani-check", ["-h"], 0, HELP),
    ("talvani-check", ["--version"], 0, VERSION_LINE),
    ("talvani-check", ["-x"], 2, "talvani-check: unknown option '-x'"),
    ("talvani-check", ["--movable=yes", "f"], 2, "talvani-check: option '--movable' takes no value"),
    ("talvani-check", [MISSING], 3, f"talvani-check: {MISSING}: File not found."),
    ("talvani-check", ["--movable", HOME], 3, f"talvani-check: {HOME}: error: cannot be read: *"),

    ("talvani-movable", ["--help"], 0, HELP),
    ("talvani-movable", ["-h"], 0, HELP),
    ("talvani-movable", ["--version"], 0, VERSION_LINE),
    ("talvani-movable", ["-x"], 2, "talvani-movable: unknown option '-x'"),
    ("talvani-movable", ["--from"], 2, "talvani-movable: option '--from' needs a value"),
    ("talvani-movable", ["--table", MISSING], 3,
     f"talvani-movable: {MISSING}: error: cannot be read: No such file or directory"),

    ("talvani-when", ["--help"], 0, HELP),
    ("talvani-when", ["-h"], 0, HELP),
    ("talvani-when", ["--version"], 0, VERSION_LINE),
    ("talvani-when", ["-x", "Ελένη"], 2, "talvani-when: unknown option '-x'"),
    ("talvani-when", ["Ελένη", "--from"], 2, "talvani-when: option '--from' needs a value"),
    ("talvani-when", ["Ελένη"], 3, "talvani-when: */share/talvani/*: error: cannot be read: No such file or directory"),
    ("talvani-when", ["--day=2027-05-02"], 2, "talvani-when: option '--day' takes no value"),
    ("talvani-when", ["--day", "Ελένη"], 2, "talvani-when: 'Ελένη' is not a day YYYY-MM-DD from 1583 to 4099"),
    ("talvani-when", ["--day", "--contacts"], 2, "talvani-when: give --day or --contacts, not both"),
    ("talvani-when", ["--day", "2027-05-02"], 3,
     "talvani-when: */share/talvani/*: error: cannot be read: No such file or directory"),

    ("talvani-contacts", ["--help"], 0, HELP),
    ("talvani-contacts", ["-h"], 0, HELP),
    ("talvani-contacts", ["--version"], 0, VERSION_LINE),
    ("talvani-contacts", ["-x"], 2, "talvani-contacts: unknown option '-x'"),
    ("talvani-contacts", ["--update-cache=yes"], 2, "talvani-contacts: option '--update-cache' takes no value"),
    ("talvani-contacts", ["--update-cache"], 3, f"talvani-contacts: {HOME}/.cache/talvani: error: cannot be made: *"),

    ("talvani-login", ["--help"], 0, HELP),
    ("talvani-login", ["-h"], 0, HELP),
    ("talvani-login", ["--version"], 0, VERSION_LINE),
    # A single dash may begin talvani's display time, signed: only long
    # options before it are talvani-login's own.
    ("talvani-login", ["--x"], 2, "talvani-login: unknown option '--x'"),
    ("talvani-login", ["--daily=yes"], 2, "talvani-login: option '--daily' takes no value"),

    ("talvani-calendar", ["--help"], 0, HELP),
    ("talvani-calendar", ["-h"], 0, HELP),
    ("talvani-calendar", ["--version"], 0, VERSION_LINE),
    ("talvani-calendar", ["-x"], 2, "talvani-calendar: unknown option '-x'"),
    ("talvani-calendar", ["--years"], 2, "talvani-calendar: option '--years' needs a value"),
    ("talvani-calendar", [], 3, "talvani-calendar: */share/talvani/*: error: cannot be read: No such file or directory"),

    ("talvani-search-provider", ["--help"], 0, HELP),
    ("talvani-search-provider", ["-h"], 0, HELP),
    ("talvani-search-provider", ["--version"], 0, VERSION_LINE),
    ("talvani-search-provider", ["-x"], 2, "talvani-search-provider: unknown option '-x'"),
    ("talvani-search-provider", ["--show"], 2, "talvani-search-provider: option '--show' needs a value"),
    ("talvani-search-provider", ["--show", "name:Ελένη"], 3,
     "talvani-search-provider: */share/talvani/*: error: cannot be read: No such file or directory"),
]


def run(program, arguments):
    # No display, no session bus, no data of the user's: nothing is shown
    # and nothing is served, whatever a case asks.
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": HOME, "LC_ALL": "C.UTF-8"}
    done = subprocess.run([PROGRAMS[program]] + arguments, env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def main():
    faults = []
    for program, arguments, status, expected in CASES:
        got_status, out, err = run(program, arguments)
        shown = f"{program} {' '.join(arguments)}"
        if got_status != status:
            faults.append(f"{shown}: status {got_status}, expected {status}: {err.strip()[:500]}")
            continue
        if expected is HELP:
            first, rest = out.split("\n", 1)[0], err
            if not first.startswith(f"Usage: {program} "):
                faults.append(f"{shown}: no usage first on standard output: {out[:300]!r}")
            if rest:
                faults.append(f"{shown}: messages with the usage: {rest[:300]!r}")
            continue
        if expected is VERSION_LINE:
            if out != f"{program} {VERSION}\n" or err:
                faults.append(f"{shown}: version {out!r}, messages {err!r}")
            continue
        lines = err.split("\n")
        if not fnmatch.fnmatchcase(lines[0], expected):
            faults.append(f"{shown}: first line {lines[0]!r}, expected {expected!r}")
        if status == 2 and (len(lines) < 2 or lines[1] != f"Try '{program} --help' for more information."):
            faults.append(f"{shown}: no hint to --help after the message: {err!r}")
        if status == 2 and out:
            faults.append(f"{shown}: output on wrong usage: {out[:300]!r}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
