#!/bin/sh
# The menu entry, installed under any prefix, runs the talvani-login
# installed with it by its full path: it passes desktop-file-validate, GLib
# takes it with that prefix's bin off PATH (GNOME Shell shows the search
# results only of an entry GLib takes), and it and its action that keeps
# the notice open run the talvani of that prefix. Once the program is
# gone, GLib skips the entry.
# Usage: menuentry.sh BUILD_DIR APP_ID
set -eu
build=$1
app_id=$2
tmp=$(mktemp -d)
# The login start brings the contacts' cache up to date in the background,
# by the program beside it; a home is removed only once no such update
# still writes in it.
settle() {
    i=0
    while pgrep -f -- "$tmp/" >/dev/null && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
    done
}
trap 'settle; rm -rf "$tmp"' EXIT
fail() { echo "menuentry: $*" >&2; exit 1; }

# A stand-in for talvani, put in its place beside talvani-login, that
# notes its folder and its arguments, one a line.
cat >"$tmp/stub" <<'STUB'
#!/bin/sh
printf '%s\n' "$(dirname -- "$0")" "$@" >"$STUB_LOG.tmp" && mv "$STUB_LOG.tmp" "$STUB_LOG"
STUB
export STUB_LOG=$tmp/log
mkdir -m 700 "$tmp/run"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME DBUS_SESSION_BUS_ADDRESS

# Launches the entry with the program's folder off PATH, by gio or, with an
# action's name, through GLib's own launch of the action.
launch() {
    rm -f "$STUB_LOG"
    if [ $# -eq 1 ]; then
        set -- gio launch "$1"
    else
        set -- /usr/bin/python3 -c 'import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch_action(sys.argv[2], None)' "$@"
    fi
    env HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" PATH=/usr/bin:/bin "$@"
}

# What the stand-in noted, once it has run and the notice has ended.
noted() {
    i=0
    while [ ! -e "$STUB_LOG" ] && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    [ -e "$STUB_LOG" ] || return 1
    flock "$tmp/run/talvani" true
    cat "$STUB_LOG"
}

# Whether GLib finds the entry by its id under PREFIX, as GNOME Shell finds
# the desktop entry that its search provider file names.
found() {
    env XDG_DATA_HOME="$tmp/home/.local/share" XDG_DATA_DIRS="$1/share" PATH=/usr/bin:/bin /usr/bin/python3 -c 'import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
try:
    Gio.DesktopAppInfo.new(sys.argv[1])
except TypeError:
    sys.exit(1)' "$app_id.desktop"
}

# The action's name, in the language given, as a menu shows it.
action_name() {
    env LANGUAGE="$1" LC_ALL=C.UTF-8 /usr/bin/python3 -c 'import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
app = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(" ".join(app.list_actions()), app.get_action_name("keep-open"), sep="\n")' "$2"
}

# CMake installs under no prefix that holds a backslash.
while IFS='|' read -r name folder; do
    prefix=$tmp/$folder
    cmake --install "$build" --prefix "$prefix" >/dev/null || fail "$name: cmake --install failed"
    cp "$tmp/stub" "$prefix/bin/talvani"
    entry=$prefix/share/applications/$app_id.desktop
    out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "$name: desktop-file-validate: $out"
    found "$prefix" || fail "$name: GLib does not find $app_id.desktop: $(grep Exec= "$entry")"
    launch "$entry" || fail "$name: gio launch failed: $(grep Exec= "$entry")"
    [ "$(noted)" = "$prefix/bin" ] || fail "$name: the entry ran no talvani from $prefix/bin: $(cat "$STUB_LOG")"
    launch "$entry" keep-open || fail "$name: the action did not launch: $(grep Exec= "$entry")"
    [ "$(noted)" = "$prefix/bin
0
x" ] || fail "$name: the action ran the talvani of $prefix/bin with no 0 x: $(cat "$STUB_LOG")"

    mv "$prefix/bin/talvani-login" "$prefix/bin/talvani-login.gone"
    out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] ||
        fail "$name: desktop-file-validate without the program: $out"
    ! launch "$entry" 2>/dev/null || fail "$name: GLib took the entry without its program"
    ! found "$prefix" || fail "$name: GLib finds the entry without its program"
    [ ! -e "$STUB_LOG" ] || fail "$name: the entry ran something without its program: $(cat "$STUB_LOG")"
    settle
    rm -rf "$prefix" "$tmp/home"
done <<PREFIXES
a plain prefix|usr
a prefix with a space|a prefix
a prefix with %|100%d%20
a prefix with "|say "when"
a prefix with é|ημέρα é
a prefix with ', \$ and \`|it's \$HOME \`x\`
PREFIXES

# The action is offered in English and in Greek.
cmake --install "$build" --prefix "$tmp/usr" >/dev/null
entry=$tmp/usr/share/applications/$app_id.desktop
[ "$(action_name C "$entry")" = "keep-open
Open Until Closed" ] || fail "the action in English: $(action_name C "$entry")"
[ "$(action_name el "$entry")" = "keep-open
Άνοιγμα χωρίς κλείσιμο" ] || fail "the action in Greek: $(action_name el "$entry")"
