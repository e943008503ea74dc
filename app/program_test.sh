#!/bin/sh
# Starts talvani where it cannot show its window: no display, or displays
# that nothing answers. It must say which display it tried, in one line,
# and end with status 1, not abort with a core dump as Qt would. The
# offscreen platform, which needs no display, still runs.
# Usage: program_test.sh PROGRAM
set -eu
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "talvani: $case: $*" >&2; exit 1; }
printf '0101Βασίλειος\n' >"$scratch/menoli.dat"

# starts NAME STATUS MESSAGE VARIABLE=VALUE...: talvani 1 x in a clean
# environment with the variables given; MESSAGE is all it may print on
# standard error, or "-" where Qt's own warnings may come.
starts() {
    case=$1
    expected=$2
    message=$3
    shift 3
    status=0
    (cd "$scratch" && timeout 20 env -i PATH="$PATH" XDG_RUNTIME_DIR="$scratch" "$@" "$program" 1 x) \
        >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected: $(cat "$scratch/err")"
    [ "$message" = - ] || [ "$(cat "$scratch/err")" = "$message" ] || fail "printed: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "printed on standard output: $(cat "$scratch/out")"
}

starts "no display at all" 1 'talvani: cannot open an X display (DISPLAY is not set)' \
    QT_QPA_PLATFORM=
starts "an X display nothing answers" 1 'talvani: cannot open the display ":987"' \
    DISPLAY=:987
starts "Wayland chosen, nothing answers" 1 'talvani: cannot open the Wayland display "nowhere"' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
starts "Wayland with EGL chosen, nothing answers" 1 'talvani: cannot open the Wayland display "wayland-0"' \
    QT_QPA_PLATFORM=wayland-egl
starts "a Wayland session, neither display answers" 1 \
    'talvani: cannot open the Wayland display "nowhere" nor the display ":987"' \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nowhere DISPLAY=:987 QT_QPA_PLATFORM='wayland;xcb'
starts "a list of platforms with options, none answers" 1 \
    'talvani: cannot open the display ":987" nor the Wayland display "nowhere"' \
    DISPLAY=:987 WAYLAND_DISPLAY=nowhere QT_QPA_PLATFORM='xcb:nograb;wayland'
starts "the offscreen platform needs no display" 0 - \
    QT_QPA_PLATFORM=offscreen
