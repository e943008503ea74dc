#!/bin/sh
# talvani-autostart switches the login entry and the daily timer on and
# off and tells what is on; both, launched the way a desktop session and
# the user manager launch them, start talvani through the talvani-login
# beside it, under any prefix.
# Usage: autostart.sh BUILD_DIR APP_ID
set -eu
build=$1
app_id=$2
tmp=$(mktemp -d)
# The login start brings the contacts' cache up to date in the background;
# a home is removed only once no such update still writes in it.
settle() {
    i=0
    while pgrep talvani-contact >/dev/null && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
    done
}
trap 'settle; rm -rf "$tmp"' EXIT
fail() { echo "autostart: $*" >&2; exit 1; }

DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null
share=$tmp/root/usr/share/talvani

# A stand-in for talvani, put in its place beside talvani-login, that
# notes where it was started, and from which folder.
cat >"$tmp/stub" <<'STUB'
#!/bin/sh
dirname -- "$0" >"$STUB_LOG.bin"
pwd -P >"$STUB_LOG.tmp" && mv "$STUB_LOG.tmp" "$STUB_LOG"
STUB
cp "$tmp/stub" "$tmp/root/usr/bin/talvani"
PATH=$tmp/root/usr/bin:$PATH
export PATH
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME DBUS_SESSION_BUS_ADDRESS CDPATH
# No user manager to be reached: the one of whoever runs the tests must not
# see the scratch units.
mkdir -m 700 "$tmp/run"
export XDG_RUNTIME_DIR=$tmp/run

# Waits for the stand-in and checks that talvani ran in DIR.
ran_in() {
    i=0
    while [ ! -e "$STUB_LOG" ] && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    [ -e "$STUB_LOG" ] || fail "talvani did not start from $1"
    [ "$(cat "$STUB_LOG")" = "$(cd "$2" && pwd -P)" ] ||
        fail "talvani from $1 ran in $(cat "$STUB_LOG"), not in $2"
    # Until it has ended, the next start would show nothing.
    flock "$XDG_RUNTIME_DIR/talvani" true
}
export STUB_LOG=$tmp/log

# Launches ENTRY with the environment that follows and checks that talvani
# ran in DIR.
launch() {
    entry=$1 dir=$2
    shift 2
    rm -f "$STUB_LOG"
    env "$@" gio launch "$entry" || fail "gio launch $entry failed"
    ran_in "$entry" "$dir"
}

# The words of the service's ExecStart= (or of the setting given), one a
# line, as systemd takes them (systemd.syntax(7), systemd.service(5)):
# quoted words with their C escapes undone, %% for %, and after the
# program $$ for $; a leading "-", which lets the command fail, dropped.
exec_start() {
    python3 -B - "$1" "${2:-ExecStart}" <<'PY'
import re
import sys

key = sys.argv[2] + "="
with open(sys.argv[1], encoding="utf-8") as unit:
    line = next(l for l in unit if l.startswith(key))[len(key):].rstrip("\n")
line = line[1:] if line.startswith("-") else line
for i, (quoted, bare) in enumerate(re.findall(r'"((?:[^"\\]|\\.)*)"|(\S+)', line)):
    word = re.sub(r"\\(.)", r"\1", quoted) if bare == "" else bare
    word = word.replace("%%", "%")
    print(word if i == 0 else word.replace("$$", "$"))
PY
}

libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)
# Runs the service's command at a day given to libfaketime, as the user
# manager runs it: without a shell, from /, with the session's runtime
# folder. (The faketime wrapper fails where a semaphore of an earlier one
# is left over.)
daily() {
    set -- "$1"
    while IFS= read -r word; do
        set -- "$@" "$word"
    done <<WORDS
$(exec_start "$service")
WORDS
    day=$1
    shift
    (cd / && env -i HOME="$home" PATH=/usr/bin:/bin STUB_LOG="$STUB_LOG" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        LD_PRELOAD="$libfaketime" FAKETIME="$day" FAKETIME_DONT_FAKE_MONOTONIC=1 "$@") ||
        fail "the service's command $* failed"
}

# The shipped entry, before the user has a name-day file, shows the
# installed one from the runtime folder and makes no folder of the user's
# (the contacts' cache, the one thing the login start keeps, goes aside).
launch "$share/talvani-autostart.desktop" "$XDG_RUNTIME_DIR/talvani" \
    HOME="$tmp/nohome" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
[ ! -e "$tmp/nohome" ] && [ ! -e "$tmp/data" ] || fail "the entry made a folder of the user's"

# Switched on for a new user: the entry is copied, running talvani-login
# by its full path, the daily timer is written and enabled, and the user
# is told it starts with the next session. The installed name days are
# not copied: until the user has a file of their own, the notice shows
# those of the installed version.
home=$tmp/home
HOME=$home talvani-autostart on >"$tmp/out"
grep -q "next graphical session" "$tmp/out" || fail "without a user manager, on said: $(cat "$tmp/out")"
grep -qF "the installed name days" "$tmp/out" || fail "on did not say which name days: $(cat "$tmp/out")"
user_entry=$home/.config/autostart/$app_id.desktop
grep -v '^\(Try\)\?Exec=' "$share/talvani-autostart.desktop" >"$tmp/entry-rest"
grep -v '^\(Try\)\?Exec=' "$user_entry" | cmp "$tmp/entry-rest" - || fail "entry not copied"
grep -qxF "Exec=\"$tmp/root/usr/bin/talvani-login\"" "$user_entry" ||
    fail "the entry does not run the talvani-login beside talvani-autostart: $(grep Exec= "$user_entry")"
grep -qxF "TryExec=$tmp/root/usr/bin/talvani-login" "$user_entry" ||
    fail "the entry is not skipped without the talvani-login beside talvani-autostart: $(grep TryExec= "$user_entry")"
[ ! -e "$home/.local/share" ] || fail "on wrote in the data folder: $(find "$home/.local/share")"
[ -d "$home/.local/state/talvani" ] || fail "no state folder for the day of the last notice"
# talvani runs where talvani-login joins the installed name days with the
# movable feasts.
launch "$user_entry" "$XDG_RUNTIME_DIR/talvani" HOME="$home"

units=$home/.config/systemd/user
timer=$units/talvani.timer
service=$units/talvani.service
[ "$(readlink -f "$units/graphical-session.target.wants/talvani.timer")" = "$(readlink -f "$timer")" ] ||
    fail "timer not enabled for the graphical session"
grep -qx 'OnCalendar=\*-\*-\* 09:00' "$timer" || fail "timer not at 09:00: $(grep OnCalendar "$timer")"
out=$(systemd-analyze --user --man=no verify "$timer" "$service" 2>&1) || fail "systemd-analyze verify: $out"
[ -z "$out" ] || fail "systemd-analyze verify: $out"
# The service's command, as the user manager runs it (without a shell):
# the daily start, which after the login start above shows nothing that
# day, and shows the notice the next. It goes through env, which stays
# when the package goes.
[ "$(exec_start "$service")" = "/usr/bin/env
$tmp/root/usr/bin/talvani-login
--daily" ] || fail "the service does not run talvani-login --daily: $(grep ExecStart "$service")"
rm -f "$STUB_LOG"
daily +0d
[ ! -e "$STUB_LOG" ] || fail "the daily start showed a second notice on the day of a login"
daily +1d
ran_in "$service" "$XDG_RUNTIME_DIR/talvani"

# Switched on again with another time, the timer moves and the user's own
# file stays as it is; a time that is none changes nothing.
mkdir -p "$home/.local/share/talvani"
echo "1205St Savvas" >"$home/.local/share/talvani/menoli.dat"
HOME=$home talvani-autostart on 7:30 >/dev/null
grep -qx 'OnCalendar=\*-\*-\* 7:30' "$timer" || fail "timer not moved to 7:30: $(grep OnCalendar "$timer")"
[ "$(cat "$home/.local/share/talvani/menoli.dat")" = "1205St Savvas" ] ||
    fail "switching on again replaced the user's name-day file"
for bad in 24:00 7:60 7 07:30:00 noon; do
    ! HOME=$home talvani-autostart on "$bad" 2>/dev/null || fail "on $bad was taken"
done
grep -qx 'OnCalendar=\*-\*-\* 7:30' "$timer" || fail "a bad time changed the timer"
# Switched on again without a time, with or without the calendar, the time
# stays; one that is not a time the timer could have had gives way to 09:00.
for again in "" --calendar; do
    HOME=$home talvani-autostart on $again >"$tmp/out" || fail "on $again failed: $(cat "$tmp/out")"
    grep -qx 'OnCalendar=\*-\*-\* 7:30' "$timer" || fail "on $again moved the timer: $(grep OnCalendar "$timer")"
    grep -q "every day at 7:30\.$" "$tmp/out" || fail "on $again said: $(cat "$tmp/out")"
done
sed -i 's/^OnCalendar=.*/OnCalendar=Mon *-*-* 7:30/' "$timer"
HOME=$home talvani-autostart on >/dev/null
grep -qx 'OnCalendar=\*-\*-\* 09:00' "$timer" || fail "an edited timer was kept: $(grep OnCalendar "$timer")"

# With a user manager in a graphical session, on and off tell it.
mkdir "$tmp/manager"
cat >"$tmp/manager/systemctl" <<'STUB'
#!/bin/sh
echo "$*" >>"$SYSTEMCTL_LOG"
case $* in
*show*NextElapseUSecRealtime*) echo "Tue 2027-05-04 07:30:00 EEST" ;;
esac
STUB
chmod +x "$tmp/manager/systemctl"
export SYSTEMCTL_LOG=$tmp/systemctl.log
PATH=$tmp/manager:$PATH HOME=$home talvani-autostart on >"$tmp/out"
grep -q "every day at 09:00" "$tmp/out" || fail "with a user manager, on said: $(cat "$tmp/out")"
grep -qx -- '--user restart talvani.timer' "$SYSTEMCTL_LOG" || fail "timer not restarted: $(cat "$SYSTEMCTL_LOG")"
: >"$SYSTEMCTL_LOG"
PATH=$tmp/manager:$PATH HOME=$home talvani-autostart off >/dev/null
grep -qx -- '--user stop talvani.timer' "$SYSTEMCTL_LOG" || fail "timer not stopped: $(cat "$SYSTEMCTL_LOG")"
grep -qx -- '--user daemon-reload' "$SYSTEMCTL_LOG" || fail "manager not reloaded after off"

# Switched off: the entry and the timer go, the file stays.
[ ! -e "$user_entry" ] || fail "entry still there after off"
for f in "$timer" "$service" "$units/graphical-session.target.wants/talvani.timer"; do
    [ ! -e "$f" ] && [ ! -L "$f" ] || fail "$f still there after off"
done
[ -e "$home/.local/share/talvani/menoli.dat" ] || fail "off removed the name-day file"
[ ! -e "$home/.local/state/talvani" ] || fail "the state folder still there after off: $(ls "$home/.local/state/talvani")"

# --help tells how to call it, on the standard output; no command, another
# one, or one with more than it takes is refused with the usage.
talvani-autostart --help >"$tmp/out" || fail "--help failed"
grep -q '^usage: talvani-autostart on \[--calendar\] \[HH:MM\] | off | status' "$tmp/out" ||
    fail "--help said: $(cat "$tmp/out")"
grep -q 'by default 09:00' "$tmp/out" || fail "--help does not give the default time: $(cat "$tmp/out")"
for bad in "" nonsense "status now" "off now" "on 7:30 now" "on --calendar 7:30 now"; do
    status=0
    HOME=$home talvani-autostart $bad >"$tmp/out" 2>"$tmp/err" || status=$?
    [ "$status" -eq 2 ] && [ ! -s "$tmp/out" ] && grep -q '^usage:' "$tmp/err" ||
        fail "'$bad' gave status $status: $(cat "$tmp/out" "$tmp/err")"
done

# status tells what is on, when the daily notice comes next, and which
# name days it shows.
# says [VAR=VALUE...] LINES: status, with the variables given, prints LINES.
says() {
    expected=$(for line; do case $line in *=*) ;; *) echo "$line" ;; esac; done)
    for line; do case $line in *=*) set -- "$@" "$line" ;; esac; shift; done
    env HOME="$tmp/status" "$@" talvani-autostart status >"$tmp/out" || fail "status failed"
    [ "$(cat "$tmp/out")" = "$expected" ] || fail "status said: $(cat "$tmp/out"), not: $expected"
}
installed="The notice shows the installed name days, $share/menoli.dat, until you have your own in \
$tmp/status/.local/share/talvani/menoli.dat."
no_calendar="Calendar file: off."
says "At login: off." "Every day: off." "$installed" "$no_calendar"
HOME=$tmp/status talvani-autostart on 7:30 >/dev/null
says "At login: on." "Every day: on, at 7:30, from the next graphical session on." "$installed" "$no_calendar"
says PATH="$tmp/manager:$PATH" "At login: on." "Every day: on, at 7:30; next Tue 2027-05-04 07:30:00 EEST." "$installed" \
    "$no_calendar"
mkdir -p "$tmp/status/.local/share/talvani"
: >"$tmp/status/.local/share/talvani/menoli.dat"
yours="The notice shows your name days, $tmp/status/.local/share/talvani/menoli.dat."
says "At login: on." "Every day: on, at 7:30, from the next graphical session on." "$yours" "$no_calendar"
calendar=$tmp/status/.local/share/talvani/namedays.ics
HOME=$tmp/status talvani-autostart on --calendar 7:30 >/dev/null
says "At login: on." "Every day: on, at 7:30, from the next graphical session on." "$yours" \
    "Calendar file: written every day with the daily notice, $calendar."
HOME=$tmp/status talvani-autostart off >"$tmp/out"
grep -qxF "$calendar stays; it is no longer written." "$tmp/out" || fail "off said: $(cat "$tmp/out")"
[ -s "$calendar" ] || fail "off removed the calendar file"
says "At login: off." "Every day: off." "$yours" "Calendar file: no longer written; $calendar stays as it was."

# Should the package be removed before "talvani-autostart off", the entry
# and the units left behind in $home still pass desktop-file-validate and
# systemd-analyze verify, and the desktop skips the entry, and the user
# manager the timer and the service, rather than fail them.
# gone NAME BIN: checks them with talvani-login and talvani-calendar moved
# out of BIN for a while.
gone() {
    name=$1 bin=$2
    entry=$home/.config/autostart/$app_id.desktop
    units=$home/.config/systemd/user
    conditions() {
        env -u XDG_CONFIG_HOME HOME="$home" systemd-analyze --user condition --unit="talvani.$1" 2>&1
    }
    for unit in timer service; do
        out=$(conditions $unit) || fail "$name: the $unit is skipped with its program there: $out"
    done
    mkdir "$tmp/gone"
    mv "$bin/talvani-login" "$bin/talvani-calendar" "$tmp/gone"
    out=$(systemd-analyze --user --man=no verify "$units/talvani.timer" "$units/talvani.service" 2>&1) &&
        [ -z "$out" ] || fail "$name, removed: systemd-analyze verify: $out"
    for unit in timer service; do
        ! out=$(conditions $unit) || fail "$name, removed: the $unit is not skipped: $out"
    done
    out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "$name, removed: desktop-file-validate: $out"
    rm -f "$STUB_LOG"
    ! env HOME="$home" PATH=/usr/bin:/bin gio launch "$entry" 2>/dev/null || fail "$name, removed: the entry is taken"
    [ ! -e "$STUB_LOG" ] || fail "$name, removed: the entry ran something"
    mv "$tmp/gone/talvani-login" "$tmp/gone/talvani-calendar" "$bin"
    rmdir "$tmp/gone"
}

# Installed under any prefix and run from anywhere: the units written pass
# systemd-analyze verify and the entry desktop-file-validate, and both,
# launched as the desktop and the user manager launch them, run the
# talvani-login of that prefix, which runs the talvani beside it.
# odd NAME PREFIX [VAR=VALUE...]: installs under PREFIX, unless something
# is there, and switches on for a new user, running bin/talvani-autostart
# from PREFIX with the variables given. The installation is a copy of the
# one above, as CMake installs under no prefix that holds a backslash;
# nothing in it names its prefix.
odd() {
    name=$1 prefix=$2
    shift 2
    if [ ! -e "$prefix" ]; then
        mkdir -p "$prefix"
        cp -R "$tmp/root/usr/." "$prefix"
    fi
    home=$tmp/odd-home
    settle
    rm -rf "$home"
    mkdir "$home"
    touch "$tmp/before-on"
    (cd "$prefix" && env HOME="$home" "$@" bin/talvani-autostart on) >"$tmp/out" 2>&1 ||
        fail "$name: on failed: $(cat "$tmp/out")"
    [ -z "$(find "$prefix" -newer "$tmp/before-on")" ] ||
        fail "$name: on wrote where it was run: $(find "$prefix" -newer "$tmp/before-on")"
    entry=$home/.config/autostart/$app_id.desktop
    units=$home/.config/systemd/user
    timer=$units/talvani.timer
    service=$units/talvani.service
    [ "$(readlink -f "$units/graphical-session.target.wants/talvani.timer")" = "$timer" ] ||
        fail "$name: timer not enabled for the graphical session"
    out=$(systemd-analyze --user --man=no verify "$timer" "$service" 2>&1) && [ -z "$out" ] ||
        fail "$name: systemd-analyze verify: $out"
    out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "$name: desktop-file-validate: $out"
    launch "$entry" "$XDG_RUNTIME_DIR/talvani" HOME="$home" PATH=/usr/bin:/bin
    [ "$(cat "$STUB_LOG.bin")" = "$prefix/bin" ] || fail "$name: the entry ran the talvani in $(cat "$STUB_LOG.bin")"
    rm -f "$STUB_LOG"
    daily +1d
    ran_in "$service" "$XDG_RUNTIME_DIR/talvani"
    [ "$(cat "$STUB_LOG.bin")" = "$prefix/bin" ] || fail "$name: the service ran the talvani in $(cat "$STUB_LOG.bin")"
    gone "$name" "$prefix/bin"
}
odd "a prefix with a space" "$tmp/a prefix"
odd "a prefix with %" "$tmp/100%d%20"
odd 'a prefix with "' "$tmp/say \"when\""
odd "a prefix with é" "$tmp/ημέρα é"
odd "a prefix with ', \$ and \\" "$tmp/it's \$HOME \\ \`x\`"
odd "CDPATH leading to the prefix" "$tmp/root/usr" CDPATH="$tmp/root/usr"
odd "a relative XDG_CONFIG_HOME" "$tmp/root/usr" XDG_CONFIG_HOME=config

# With --calendar, on writes the calendar file at once, and the service
# writes it again every day with the notice, by the talvani-calendar
# beside it, into a data folder of any name; the units still pass
# systemd-analyze verify. Without it, the service writes no calendar.
# calendar_on NAME DATA_FOLDER
calendar_on() {
    name=$1 data=$2
    home=$tmp/calendar-home
    rm -rf "$home"
    mkdir "$home"
    HOME=$home XDG_DATA_HOME=$data talvani-autostart on --calendar >"$tmp/out" 2>&1 ||
        fail "$name: on --calendar failed: $(cat "$tmp/out")"
    calendar=$data/talvani/namedays.ics
    grep -q '^BEGIN:VCALENDAR' "$calendar" || fail "$name: on --calendar wrote no calendar file"
    grep -qF "The name days are in $calendar" "$tmp/out" || fail "$name: on --calendar said: $(cat "$tmp/out")"
    units=$home/.config/systemd/user
    timer=$units/talvani.timer
    service=$units/talvani.service
    out=$(systemd-analyze --user --man=no verify "$timer" "$service" 2>&1) && [ -z "$out" ] ||
        fail "$name: systemd-analyze verify: $out"
    [ "$(exec_start "$service" ExecStartPost)" = "/usr/bin/env
$tmp/root/usr/bin/talvani-calendar
--contacts
--output
$calendar" ] || fail "$name: the service does not write the calendar: $(grep ExecStartPost "$service")"
    grep -q '^ExecStartPost=-' "$service" || fail "$name: a calendar that cannot be written would end the notice"
    # The service's command, as the user manager runs it, writes it anew.
    rm "$calendar"
    set --
    while IFS= read -r word; do
        set -- "$@" "$word"
    done <<WORDS
$(exec_start "$service" ExecStartPost)
WORDS
    (cd / && env -i HOME="$home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" "$@") ||
        fail "$name: the service's calendar command $* failed"
    grep -q '^BEGIN:VCALENDAR' "$calendar" || fail "$name: the service wrote no calendar file"
    gone "$name" "$tmp/root/usr/bin"
    HOME=$home XDG_DATA_HOME=$data talvani-autostart on >/dev/null
    ! grep -q '^ExecStartPost=' "$service" || fail "$name: on without --calendar still writes the calendar"
    [ -s "$calendar" ] || fail "$name: on without --calendar removed the calendar file"
}
while IFS='|' read -r name data; do
    calendar_on "$name" "$tmp/$data"
done <<FOLDERS
a plain data folder|data
a data folder with a space|my data
a data folder with %|100%d%20
a data folder with " and \\|say "when" \\ now
a data folder with \$ and '|it's \$HOME
a data folder with é|ημέρα é
FOLDERS

# A calendar that cannot be written switches nothing on.
home=$tmp/calendar-home
rm -rf "$home"
mkdir -p "$home" "$tmp/blocked/talvani/namedays.ics"
status=0
HOME=$home XDG_DATA_HOME=$tmp/blocked talvani-autostart on --calendar >"$tmp/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "on --calendar with a folder in the calendar's place: status $status: $(cat "$tmp/out")"
grep -q "could not be written; nothing was switched on" "$tmp/out" || fail "on --calendar said: $(cat "$tmp/out")"
[ ! -e "$home/.config" ] || fail "on --calendar switched something on: $(find "$home/.config")"
