#!/bin/sh
# talvani-autostart switches the login entry on and off, and the entry,
# launched the way a desktop session launches it, starts talvani in the
# user's data directory.
# Usage: autostart.sh BUILD_DIR
set -eu
build=$1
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
unset XDG_DATA_HOME XDG_CONFIG_HOME

# Launches ENTRY with the environment that follows and checks that talvani
# ran in DIR.
launch() {
    entry=$1 dir=$2
    shift 2
    export STUB_LOG=$tmp/log
    rm -f "$STUB_LOG"
    env "$@" gio launch "$entry" || fail "gio launch $entry failed"
    i=0
    while [ ! -e "$STUB_LOG" ] && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    [ -e "$STUB_LOG" ] || fail "talvani did not start from $entry"
    [ "$(cat "$STUB_LOG")" = "$(cd "$dir" && pwd -P)" ] ||
        fail "talvani ran in $(cat "$STUB_LOG"), not in $dir"
}

# The shipped entry follows XDG_DATA_HOME, making the directory if need be.
launch "$share/talvani-autostart.desktop" "$tmp/data/talvani" \
    HOME="$tmp/nohome" XDG_DATA_HOME="$tmp/data"

# Switched on for a new user: sample file and entry are copied.
home=$tmp/home
HOME=$home talvani-autostart on >/dev/null
user_entry=$home/.config/autostart/talvani.desktop
cmp "$share/talvani-autostart.desktop" "$user_entry" || fail "entry not copied"
cmp "$share/menoli.dat" "$home/.local/share/talvani/menoli.dat" || fail "sample file not copied"
# With a file of the user's, talvani runs where talvani-login joins it
# with the movable feasts.
mkdir -m 700 "$tmp/runtime"
launch "$user_entry" "$tmp/runtime/talvani" HOME="$home" XDG_RUNTIME_DIR="$tmp/runtime"

# Switched on again, the user's own file stays as it is.
echo "1205St Savvas" >"$home/.local/share/talvani/menoli.dat"
HOME=$home talvani-autostart on >/dev/null
[ "$(cat "$home/.local/share/talvani/menoli.dat")" = "1205St Savvas" ] ||
    fail "switching on again replaced the user's name-day file"

# Switched off: the entry goes, the file stays.
HOME=$home talvani-autostart off >/dev/null
[ ! -e "$user_entry" ] || fail "entry still there after off"
[ -e "$home/.local/share/talvani/menoli.dat" ] || fail "off removed the name-day file"
