#!/usr/bin/env python3
"""The installed talvani-search-provider in a private D-Bus session, as the
desktops use it: started by D-Bus from its installed service file, asked
through GNOME Shell's and KRunner's interfaces with gdbus, showing a
result's days through a stand-in notification service or, with none, in a
window of its own, which Esc closes (under Xvfb), and ending by itself
when idle. Home, XDG folders and bus are the test's own.
With --idle-end, only the calls that come as the service ends.
Usage: service_test.py BUILD_DIR [--idle-end]"""
import datetime
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

NAME = "io.github.talvani.talvani.SearchProvider"
PATH = "/io/github/talvani/talvani/SearchProvider"
GNOME = "org.gnome.Shell.SearchProvider2"
KRUNNER = "org.kde.krunner1"
HERE = os.path.dirname(os.path.abspath(__file__))

GREEK_WEEKDAYS = ["Δευτέρα", "Τρίτη", "Τετάρτη", "Πέμπτη", "Παρασκευή", "Σάββατο", "Κυριακή"]
GREEK_MONTHS = ["Ιανουαρίου", "Φεβρουαρίου", "Μαρτίου", "Απριλίου", "Μαΐου", "Ιουνίου", "Ιουλίου", "Αυγούστου",
                "Σεπτεμβρίου", "Οκτωβρίου", "Νοεμβρίου", "Δεκεμβρίου"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def next_day(month, day):
    today = datetime.date.today()
    this_year = datetime.date(today.year, month, day)
    return this_year if this_year >= today else datetime.date(today.year + 1, month, day)


def greek_date(day):
    """A day as the service words it under el_GR, with today or tomorrow
    before it where it is one of them."""
    today = datetime.date.today()
    near = {today: "Σήμερα, ", today + datetime.timedelta(days=1): "Αύριο, "}.get(day, "")
    return f"{near}{GREEK_WEEKDAYS[day.weekday()]} {day.day} {GREEK_MONTHS[day.month - 1]}"


def katerina_day():
    """25 November as the service words it under el_GR."""
    return greek_date(next_day(11, 25))


class Session:
    def __init__(self, scratch, services):
        self.scratch = scratch
        conf = os.path.join(scratch, "bus.conf")
        with open(conf, "w", encoding="utf-8") as out:
            out.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={scratch}</listen>
  <servicedir>{services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        home = os.path.join(scratch, "home")
        self.env = {
            "PATH": "/usr/bin:/bin",
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(scratch, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(scratch, "runtime"),
            "LANG": "el_GR.UTF-8",
            "LC_ALL": "el_GR.UTF-8",
        }
        # The sanitizer build's settings reach the service too.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        for folder in ("home", "runtime"):
            os.makedirs(os.path.join(scratch, folder), mode=0o700)
        self.log = open(os.path.join(scratch, "bus.log"), "w+", encoding="utf-8")
        self.daemon = subprocess.Popen(["dbus-daemon", f"--config-file={conf}", "--nofork", "--print-address=1"],
                                       env=self.env, stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.daemon.stdout.readline().strip()
        # The service reads Greek dates from Qt's own locale data; gdbus
        # needs a locale the system has to print Greek at all.
        self.client_env = dict(self.env, LC_ALL="C.UTF-8")
        self.started = []  # programs started for this session, by their ids

    def call(self, interface, method, *arguments, destination=NAME, path=PATH):
        """gdbus call: (exit status, output)."""
        done = subprocess.run(["gdbus", "call", "--session", "--timeout", "20", "-d", destination, "-o", path,
                               "-m", f"{interface}.{method}", *arguments],
                              env=self.client_env, capture_output=True, timeout=60)
        return done.returncode, done.stdout.decode("utf-8", "replace") + done.stderr.decode("utf-8", "replace")

    def bus_call(self, method, *arguments):
        return self.call("org.freedesktop.DBus", method, *arguments, destination="org.freedesktop.DBus",
                         path="/org/freedesktop/DBus")

    def owner_pid(self, name=NAME):
        status, out = self.bus_call("GetConnectionUnixProcessID", name)
        return int(out.strip().strip("(),").split()[-1].rstrip(",)")) if status == 0 else None

    def wait_until(self, condition, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return True
            time.sleep(0.1)
        return condition()

    def close(self):
        for process in self.started:
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=10)
        self.daemon.terminate()
        self.daemon.wait(timeout=10)
        self.log.close()


def search(session, *terms):
    status, out = session.call(GNOME, "GetInitialResultSet", json.dumps(list(terms), ensure_ascii=False))
    check(status == 0, f"GetInitialResultSet {terms}: {out}")
    return out.strip()


def write_cache(scratch):
    """The contacts as the login start keeps them, fresh."""
    os.makedirs(os.path.join(scratch, "cache", "talvani"))
    with open(os.path.join(scratch, "cache", "talvani", "contacts"), "w", encoding="utf-8") as cache:
        cache.write("Κατερίνα\tΚατερίνα Παπαδοπούλου\tΑικατερίνη\nKevin\tKevin Brown\n")


def install(build, prefix):
    done = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("search.service: cannot install: " + done.stdout + done.stderr)


def test_idle_end(session, program):
    """Started by hand with a short idle time: it answers, then ends by itself."""
    service = subprocess.Popen([program, "--idle-seconds", "2"], env=session.env, stderr=subprocess.PIPE)
    session.started.append(service)
    check(session.wait_until(lambda: session.owner_pid() == service.pid), "the service took its name")
    check("name:Αικατερίνη" in search(session, "Κατερίνα"), "answers before the idle end")
    try:
        status = service.wait(timeout=30)
        check(status == 0, f"idle end with status {status}")
    except subprocess.TimeoutExpired:
        check(False, "the service did not end by itself when idle")
    check(session.owner_pid() is None, "the name is free after the idle end")


def test_activation(session, program):
    check(session.owner_pid() is None, "no service before the first call")
    check("name:Αικατερίνη" in search(session, "Κατερίνα"), "the first call starts the service")
    pid = session.owner_pid()
    check(pid is not None and os.path.realpath(f"/proc/{pid}/exe") == os.path.realpath(program),
          f"the installed program was started: pid {pid}")
    return pid


def test_second_instance(session, program, pid):
    """A second service, started by hand while the first runs, says why it
    cannot serve and ends; the first answers on."""
    done = subprocess.run([program], env=session.client_env, capture_output=True, text=True, timeout=60)
    check(done.returncode == 1 and done.stderr == f"talvani-search-provider: cannot take the name {NAME} on the "
          f"session bus: process {pid} owns it\n", f"a second service: {done.returncode} {done.stderr!r}")
    check(session.owner_pid() == pid, "the first service keeps its name")


def test_searches(session):
    cases = [
        (["Κατερίνα"], "['name:Αικατερίνη', 'contact:Κατερίνα Παπαδοπούλου']"),
        (["katerina"], "['name:Αικατερίνη', 'contact:Κατερίνα Παπαδοπούλου']"),
        (["Catherine"], "['name:Αικατερίνη', 'contact:Κατερίνα Παπαδοπούλου']"),
        (["Giorgos"], "'name:Γεώργιος'"),
        (["George"], "'name:Γεώργιος'"),
        (["Γιώρ"], "'name:Γεώργιος'"),
        (["kater"], "'name:Αικατερίνη'"),
        (["Παπαδ"], "['contact:Κατερίνα Παπαδοπούλου']"),
        (["Kevin"], "@as []"),
        (["Κα"], "@as []"),
        ([], "@as []"),
        ([""], "@as []"),
        (["a" * 10000], "@as []"),
    ]
    for terms, expected in cases:
        started = time.monotonic()
        out = search(session, *terms)
        check(expected in out, f"search {terms[:1]!r:.40}: {out} lacks {expected}")
        check(time.monotonic() - started < 5, f"search {terms[:1]!r:.40} took too long")

    status, out = session.call(GNOME, "GetSubsearchResultSet", "['name:Αικατερίνη']", "['Κατερίν']")
    check(status == 0 and "name:Αικατερίνη" in out, f"GetSubsearchResultSet: {out}")

    status, out = session.call(GNOME, "GetResultMetas",
                               "['name:Αικατερίνη', 'unknown', 'name:Κέβιν', 'contact:Κατερίνα Παπαδοπούλου']")
    check(status == 0, f"GetResultMetas: {out}")
    check(f"'description': <'{katerina_day()} · Αγίας Αικατερίνης'>" in out, f"name's description: {out}")
    check(f"'description': <'{katerina_day()} · Αικατερίνη'>" in out, f"contact's description: {out}")
    check(out.count("'id':") == 2, f"unknown ids left out: {out}")
    check(out.count("'gicon': <'talvani'>") == 2, f"the installed icon: {out}")

    status, out = session.call(KRUNNER, "Match", "Κατερίνα")
    check(status == 0 and f"('name:Αικατερίνη', 'Αικατερίνη', 'talvani', 100, 1.0, "
          f"{{'subtext': <'{katerina_day()} · Αγίας Αικατερίνης'>}})" in out, f"KRunner Match: {out}")
    status, out = session.call(KRUNNER, "Match", "kater")
    check(status == 0 and "'name:Αικατερίνη', 'Αικατερίνη', 'talvani', 30," in out,
          f"KRunner Match of a beginning: {out}")
    status, out = session.call(KRUNNER, "Match", "Kevin")
    check(status == 0 and "@a(sssida{sv}) []" in out, f"KRunner Match of no name day: {out}")
    started = time.monotonic()
    status, out = session.call(KRUNNER, "Match", "a" * 10000)
    check(status == 0 and "@a(sssida{sv}) []" in out and time.monotonic() - started < 5,
          f"KRunner Match of 10,000 characters: {out:.200}")
    status, out = session.call(KRUNNER, "Actions")
    check(status == 0 and "@a(sss) []" in out, f"KRunner Actions: {out}")

    # The bus itself refuses text that is not UTF-8: gdbus will not send
    # it, so the service never sees it; it answers on as before.
    status, out = session.call(GNOME, "GetInitialResultSet", "[b'kat\\xff']")
    check(status != 0, f"gdbus sent text that is not UTF-8: {out}")
    check("name:Αικατερίνη" in search(session, "Κατερίνα"), "answers after text that is not UTF-8")


def has_names(when, session, day):
    """Whether the installed talvani-when --day lists a line with names on that day."""
    done = subprocess.run([when, "--day", day.isoformat()], env=session.env, capture_output=True, text=True,
                          timeout=60)
    return any(line.split("  ", 2)[-1].split("(")[0].strip() for line in done.stdout.splitlines())


def test_day_words(session, when):
    """Today's and tomorrow's names by the service's own clock: each word
    in any case and accents finds the same; there are names where the day
    view has lines with names, and the first is described on that day as
    today or tomorrow (or, for tomorrow, on today as well)."""
    before = datetime.date.today()
    found = {word: search(session, word) for word in ("σήμερα", "Σημερα", "TODAY", "αύριο", "ΑΥΡΙΟ", "tomorrow")}
    today = datetime.date.today()
    if today != before:
        return  # midnight passed between the calls
    check(found["σήμερα"] == found["Σημερα"] == found["TODAY"], f"today's words differ: {found}")
    check(found["αύριο"] == found["ΑΥΡΙΟ"] == found["tomorrow"], f"tomorrow's words differ: {found}")
    for word, offset in (("σήμερα", 0), ("αύριο", 1)):
        day = today + datetime.timedelta(days=offset)
        ids = re.findall(r"'(name:[^']*)'", found[word])
        check(bool(ids) == has_names(when, session, day), f"{word} ({day}) and talvani-when --day: {found[word]}")
        if not ids:
            continue
        status, out = session.call(GNOME, "GetResultMetas", json.dumps(ids[:1], ensure_ascii=False))
        dates = {greek_date(today), greek_date(day)}
        check(status == 0 and any(f"'description': <'{date}" in out for date in dates),
              f"{word}: {ids[0]} not described as on {dates}: {out}")
        status, out = session.call(KRUNNER, "Match", word)
        check(status == 0 and f"('{ids[0]}', '{ids[0][5:]}', 'talvani', 100, 1.0," in out,
              f"KRunner Match {word}: {out}")


def recorded(record):
    """What the stand-in notification service was asked, in order."""
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as lines:
        return [json.loads(line) for line in lines]


def closed(record):
    return [entry["closed"] for entry in recorded(record) if "closed" in entry]


def test_notifications(session, record):
    # Debian's Python, which has python3-dbus and python3-gi.
    notifier = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "fake_notifications.py"), record],
                                env=session.env)
    session.started.append(notifier)
    check(session.wait_until(lambda: session.owner_pid("org.freedesktop.Notifications") == notifier.pid),
          "the stand-in notification service took its name")

    def notices():
        return [entry for entry in recorded(record) if "summary" in entry]

    def shows(summary, how):
        count = len(notices())
        how()
        check(session.wait_until(lambda: len(notices()) > count), f"no notification for {summary}")
        if len(notices()) > count:
            notice = notices()[count]
            check(notice["summary"] == summary, f"notification of {summary}: {notice}")
            check(notice["app_name"] == "Talvani" and notice["app_icon"] == "talvani",
                  f"notification's app and icon: {notice}")
            return notice
        return None

    notice = shows("Αικατερίνη", lambda: session.call(GNOME, "ActivateResult", "name:Αικατερίνη", "['Κατερίνα']",
                                                       "0"))
    check(notice and notice["body"] == f"{katerina_day()} · Αγίας Αικατερίνης", f"Katerina's days: {notice}")
    # A contact: the given name as the summary, which servers cut where it
    # is long, the whole name first in the body, then whose day each is.
    notice = shows("Κατερίνα",
                   lambda: session.call(GNOME, "ActivateResult", "contact:Κατερίνα Παπαδοπούλου", "[]", "0"))
    check(notice and notice["body"] == f"Κατερίνα Παπαδοπούλου\n{katerina_day()} · Αικατερίνη (Αγίας Αικατερίνης)",
          f"the contact's days: {notice}")
    notice = shows("Γεώργιος", lambda: session.call(KRUNNER, "Run", "name:Γεώργιος", ""))
    check(notice and len(notice["body"].split("\n")) >= 1, f"George's days: {notice}")
    shows("Αικατερίνη", lambda: session.call(GNOME, "LaunchSearch", "['Catherine']", "0"))

    # Ids it never gave and terms that find nothing show nothing.
    count = len(notices())
    for interface, method, arguments in [(GNOME, "ActivateResult", ["unknown", "[]", "0"]),
                                         (GNOME, "ActivateResult", ["name:Κέβιν", "[]", "0"]),
                                         (GNOME, "LaunchSearch", ["['Kevin']", "0"]),
                                         (GNOME, "LaunchSearch", ["[]", "0"]),
                                         (KRUNNER, "Run", ["", ""])]:
        status, out = session.call(interface, method, *arguments)
        check(status == 0, f"{method} {arguments}: {out}")
    search(session, "Κατερίνα")  # the calls before it are answered by now
    time.sleep(0.5)
    check(len(notices()) == count, f"notifications for nothing: {notices()[count:]}")
    check(not closed(record), f"a notification answered in time was closed: {closed(record)}")

    notifier.terminate()
    notifier.wait(timeout=10)


def window_tries(session):
    """How often the service ran itself to open a window: here, without a
    display, each try says so in the bus's log."""
    session.log.flush()
    session.log.seek(0)
    return session.log.read().count("talvani-search-provider: cannot open an X display")


def test_slow_notifications(session, record):
    """A notification service that shows at once but answers only after the
    service gave up on it and opened the window: the notification is closed
    again, so that one of the two shows."""
    notifier = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "fake_notifications.py"), "--delay", "6",
                                 record], env=session.env)
    session.started.append(notifier)
    check(session.wait_until(lambda: session.owner_pid("org.freedesktop.Notifications") == notifier.pid),
          "the slow notification service took its name")
    windows = window_tries(session)
    status, out = session.call(GNOME, "ActivateResult", "name:Αικατερίνη", "[]", "0")
    check(status == 0, f"ActivateResult with a slow notification service: {out}")
    check(session.wait_until(lambda: closed(record), seconds=30), "the late notification was not closed")
    shown = [entry["id"] for entry in recorded(record) if "summary" in entry]
    check(len(shown) == 1 and closed(record) == shown, f"shown {shown}, closed {closed(record)}")
    check(session.wait_until(lambda: window_tries(session) > windows), "no window for the slow service")
    time.sleep(0.5)
    check(window_tries(session) == windows + 1, f"{window_tries(session) - windows} windows for one result")
    notifier.terminate()
    notifier.wait(timeout=10)


def test_window_without_notifications(session):
    """No notification service: the service runs itself again to open a
    window, which here, without a display, says so in the bus's log."""
    windows = window_tries(session)
    status, out = session.call(GNOME, "ActivateResult", "name:Αικατερίνη", "[]", "0")
    check(status == 0, f"ActivateResult without notifications: {out}")
    check(session.wait_until(lambda: window_tries(session) > windows), "no window tried without a notification service")


def test_window_closes_on_esc(session, program):
    """The window of --show on a display of its own: titled with the name,
    a contact's with the given name, closed by Esc, the program then
    ending with 0."""
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("search.service: no Xvfb or xdotool; the window is not tested")
        return
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp"], pass_fds=(write,),
                            stderr=subprocess.DEVNULL)
    session.started.append(xvfb)
    os.close(write)
    with os.fdopen(read) as display_number:
        display = ":" + display_number.readline().strip()
    env = dict(session.env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    x_env = dict(session.client_env, DISPLAY=display)
    for result, expected in (("name:Αικατερίνη", "Αικατερίνη"), ("contact:Κατερίνα Παπαδοπούλου", "Κατερίνα")):
        window = subprocess.Popen([program, "--show", result], env=env)
        session.started.append(window)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class",
                                "talvani-search-provider"], env=x_env, capture_output=True, text=True, timeout=30)
        ids = found.stdout.split()
        check(ids, f"{result}: no window shown: {found.stderr}")
        if not ids:
            return
        title = subprocess.run(["xdotool", "getwindowname", ids[0]], env=x_env, capture_output=True, text=True)
        check(title.stdout.strip() == expected, f"{result}: the window's title: {title.stdout!r}")
        subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], env=x_env, timeout=30)
        subprocess.run(["xdotool", "key", "Escape"], env=x_env, timeout=30)
        try:
            check(window.wait(timeout=20) == 0, f"{result}: the window ended with {window.returncode}")
        except subprocess.TimeoutExpired:
            check(False, f"{result}: Esc did not close the window")


def test_contacts_without_a_fresh_cache(scratch, services):
    """Where the login start never wrote the contacts' cache, or wrote it
    long ago, the service has it written again from contacts.conf's
    sources, and finds the contacts once it is there."""
    session = Session(scratch, services)
    try:
        config = os.path.join(session.env["XDG_CONFIG_HOME"], "talvani")
        os.makedirs(config)
        cards = os.path.join(scratch, "people.vcf")
        with open(cards, "w", encoding="utf-8") as out:
            out.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Κατερίνα Οικονόμου\r\nN:Οικονόμου;Κατερίνα;;;\r\n"
                      "END:VCARD\r\n")
        with open(os.path.join(config, "contacts.conf"), "w", encoding="utf-8") as out:
            out.write(cards + "\n")
        found = "contact:Κατερίνα Οικονόμου"
        check(session.wait_until(lambda: found in search(session, "Κατερίνα")),
              "no cache: the contact of contacts.conf was not found")
        cache = os.path.join(session.env["XDG_CACHE_HOME"], "talvani", "contacts")
        check(os.path.exists(cache), "no cache: none written")

        # A cache of two hours ago, from before the contact was added.
        pid = session.owner_pid()
        if pid is not None:
            os.kill(pid, signal.SIGTERM)
            session.wait_until(lambda: session.owner_pid() is None)
        os.makedirs(os.path.dirname(cache), mode=0o700, exist_ok=True)
        with open(cache, "w", encoding="utf-8") as out:
            out.write("Kevin\tKevin Brown\n")
        two_hours_ago = time.time() - 2 * 3600
        os.utime(cache, (two_hours_ago, two_hours_ago))
        check(session.wait_until(lambda: found in search(session, "Κατερίνα")),
              "an old cache: the contact of contacts.conf was not found")
        pid = session.owner_pid()
        if pid is not None:
            os.kill(pid, signal.SIGTERM)
    finally:
        session.close()


def test_calls_around_the_idle_end(scratch, program):
    """Calls that come as the service ends for want of calls are answered
    all the same, by it or by the next instance D-Bus starts: an instance
    ending after one idle second, and in each round a first call, then a
    pair timed around the end it sets, the rounds stepping across it."""
    import dbus  # Debian's Python, which ctest runs this part with

    services = os.path.join(scratch, "services")
    os.makedirs(services)
    with open(os.path.join(services, NAME + ".service"), "w", encoding="utf-8") as out:
        # In quotes: the prefix holds a blank and an apostrophe.
        out.write(f'[D-BUS Service]\nName={NAME}\nExec="{program}" --idle-seconds 1\n')
    session = Session(scratch, services)
    write_cache(scratch)
    address = session.env["DBUS_SESSION_BUS_ADDRESS"]
    clients = [dbus.bus.BusConnection(address) for _ in range(3)]

    def call(client, at, answers, index):
        time.sleep(max(0.0, at - time.monotonic()))
        try:
            ids = client.call_blocking(NAME, PATH, GNOME, "GetInitialResultSet", "as", [["Κατερίνα"]], timeout=20)
            answers[index] = "ok" if "name:Αικατερίνη" in ids else f"found {list(ids)}"
        except dbus.exceptions.DBusException as error:
            answers[index] = f"{error.get_dbus_name()}: {error.get_dbus_message()}"

    rounds = 40
    ends = 0
    try:
        call(clients[0], 0, [None], 0)  # the first instance is started
        for turn in range(rounds):
            # Qt rounds a one-second timer to a half second of the monotonic
            # clock: a first call on such a half second sets the end one
            # second after it, whether the timer rounds or not.
            start = math.ceil(time.monotonic() * 2 + 0.2) / 2
            answers = [None]
            call(clients[0], start, answers, 0)
            check(answers[0] == "ok", f"round {turn}: the first call: {answers[0]}")
            before = session.owner_pid()
            # From 5 ms before the end to 35 ms after it, 2 ms apart.
            at = start + 1.0 - 0.005 + 0.04 * turn / (rounds - 1)
            answers = [None, None]
            pair = [threading.Thread(target=call, args=(clients[1 + index], at + 0.002 * index, answers, index))
                    for index in range(2)]
            for thread in pair:
                thread.start()
            for thread in pair:
                thread.join()
            for answer in answers:
                check(answer == "ok", f"round {turn}: a call {at - start - 1.0:+.3f} s after the idle end: {answer}")
            if session.owner_pid() != before:
                ends += 1
        print(f"search.service: the service ended in {ends} of {rounds} rounds")
        # The rounds must have met the end, else they tested nothing.
        check(ends >= rounds // 4, f"the service ended in only {ends} of {rounds} rounds")
        # Its idle second runs out while a slow notification service keeps
        # it waiting: it ends only once it knows which of the two showed.
        test_slow_notifications(session, os.path.join(scratch, "slow-notifications"))
    finally:
        for client in clients:
            client.close()
        session.close()


def main():
    build = sys.argv[1]
    scratch = tempfile.mkdtemp(prefix="talvani-search.")
    try:
        # D-Bus splits its Exec line as a shell would: a prefix with a blank
        # and a quote must still start the installed program.
        prefix = os.path.join(scratch, "Ann's apps", "usr")
        install(build, prefix)
        program = os.path.join(prefix, "bin", "talvani-search-provider")
        if sys.argv[2:] == ["--idle-end"]:
            test_calls_around_the_idle_end(os.path.join(scratch, "idle"), program)
        else:
            test_service(scratch, prefix, program)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if failures:
        sys.exit(f"search.service: {len(failures)} failed")


def test_service(scratch, prefix, program):
    session = None
    try:
        session = Session(scratch, os.path.join(prefix, "share", "dbus-1", "services"))
        write_cache(scratch)

        test_idle_end(session, program)
        pid = test_activation(session, program)
        test_second_instance(session, program, pid)
        test_searches(session)
        test_day_words(session, os.path.join(prefix, "bin", "talvani-when"))
        test_notifications(session, os.path.join(scratch, "notifications"))
        test_slow_notifications(session, os.path.join(scratch, "slow-notifications"))
        test_window_without_notifications(session)
        test_window_closes_on_esc(session, program)
        check(session.owner_pid() == pid, "the one service answered throughout")
        if pid is not None:
            os.kill(pid, signal.SIGTERM)

        fresh = os.path.join(scratch, "fresh")
        os.mkdir(fresh)
        test_contacts_without_a_fresh_cache(fresh, os.path.join(prefix, "share", "dbus-1", "services"))
    finally:
        if session:
            session.close()


if __name__ == "__main__":
    main()
