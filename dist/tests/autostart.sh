#!/bin/sh
# talvani-autostart switches the login entry and the daily timer on and
# off, and both, launched the way a desktop session and the user manager
# launch them, start talvani through talvani-login.
# Usage: autostart.sh BUILD_DIR APP_ID
set -eu
build=$1
app_id=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "autostart: $*" >&2; exit 1; }

DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null
share=$tmp/root/usr/share/talvani

# A stand-in for talvani that notes where it was started.
mkdir "$tmp/stub"
cat >"$tmp/stub/talvani" <<'STUB'
#!/bin/sh
pwd -P >"$STUB_LOG.tmp" && mv "$STUB_LOG.tmp" "$STUB_LOG"
STUB
chmod +x "$tmp/stub/talvani"
PATH=$tmp/stub:$tmp/root/usr/bin:$PATH
export PATH
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME DBUS_SESSION_BUS_ADDRESS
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

# The shipped entry, before the user has a name-day file, shows the
# installed one from the runtime folder and makes no folder of the user's.
launch "$share/talvani-autostart.desktop" "$XDG_RUNTIME_DIR/talvani" \
    HOME="$tmp/nohome" XDG_DATA_HOME="$tmp/data"
[ ! -e "$tmp/nohome" ] && [ ! -e "$tmp/data" ] || fail "the entry made a folder of the user's"

# Switched on for a new user: sample file and entry are copied, the daily
# timer is written and enabled, and the user is told it starts with the
# next session.
home=$tmp/home
HOME=$home talvani-autostart on >"$tmp/out"
grep -q "next graphical session" "$tmp/out" || fail "without a user manager, on said: $(cat "$tmp/out")"
user_entry=$home/.config/autostart/$app_id.desktop
cmp "$share/talvani-autostart.desktop" "$user_entry" || fail "entry not copied"
cmp "$share/menoli.dat" "$home/.local/share/talvani/menoli.dat" || fail "sample file not copied"
[ -d "$home/.local/state/talvani" ] || fail "no state folder for the day of the last notice"
# With a file of the user's, talvani runs where talvani-login joins it
# with the movable feasts.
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
# day, and shows the notice the next.
command=$(sed -n 's/^ExecStart="\(.*\)" --daily$/\1/p' "$service")
[ -n "$command" ] || fail "the service does not run talvani-login --daily: $(grep ExecStart "$service")"
# The user manager gives its services the session's runtime folder.
daily() {
    (cd / && env -i HOME="$home" PATH="$PATH" STUB_LOG="$STUB_LOG" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        faketime -f "$1" "$command" --daily) || fail "the service's command $command failed"
}
rm -f "$STUB_LOG"
daily +0d
[ ! -e "$STUB_LOG" ] || fail "the daily start showed a second notice on the day of a login"
daily +1d
ran_in "$service" "$XDG_RUNTIME_DIR/talvani"

# Switched on again with another time, the timer moves and the user's own
# file stays as it is; a time that is none changes nothing.
echo "1205St Savvas" >"$home/.local/share/talvani/menoli.dat"
HOME=$home talvani-autostart on 7:30 >/dev/null
grep -qx 'OnCalendar=\*-\*-\* 7:30' "$timer" || fail "timer not moved to 7:30: $(grep OnCalendar "$timer")"
[ "$(cat "$home/.local/share/talvani/menoli.dat")" = "1205St Savvas" ] ||
    fail "switching on again replaced the user's name-day file"
for bad in 24:00 7:60 7 07:30:00 noon; do
    ! HOME=$home talvani-autostart on "$bad" 2>/dev/null || fail "on $bad was taken"
done
grep -qx 'OnCalendar=\*-\*-\* 7:30' "$timer" || fail "a bad time changed the timer"

# With a user manager in a graphical session, on and off tell it.
mkdir "$tmp/manager"
cat >"$tmp/manager/systemctl" <<'STUB'
#!/bin/sh
echo "$*" >>"$SYSTEMCTL_LOG"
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
