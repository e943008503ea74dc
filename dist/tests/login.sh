#!/bin/sh
# talvani-login joins this year's movable feasts and the user's own file in
# a private folder of the session, and runs talvani there; the user's file
# and data folder stay as they are.
# Usage: login.sh BUILD_DIR
set -eu
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "login: $*" >&2; exit 1; }

DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null
usr=$tmp/root/usr

# A stand-in for talvani that keeps where it ran and what it read there.
mkdir "$tmp/stub"
cat >"$tmp/stub/talvani" <<'STUB'
#!/bin/sh
pwd -P >"$STUB_DIR/cwd"
ls -ld . >"$STUB_DIR/mode"
cp menoli.dat "$STUB_DIR/read" 2>/dev/null || rm -f "$STUB_DIR/read"
STUB
chmod +x "$tmp/stub/talvani"
PATH=$tmp/stub:$usr/bin:$PATH
export PATH STUB_DIR="$tmp/seen"
mkdir "$STUB_DIR"
unset XDG_DATA_HOME XDG_RUNTIME_DIR
export HOME="$tmp/home" TMPDIR="$tmp/tmpdir"
mkdir -p "$TMPDIR"
data=$HOME/.local/share/talvani

# login [VAR=VALUE...]: runs talvani-login on 2 May 2027 (Easter Sunday),
# the notice's arguments passed through.
login() {
    rm -f "$STUB_DIR"/*
    env "$@" faketime -f '@2027-05-02 09:00:00' talvani-login 500 x >"$tmp/out" 2>&1 ||
        fail "talvani-login failed: $(cat "$tmp/out")"
    [ -e "$STUB_DIR/cwd" ] || fail "talvani did not run: $(cat "$tmp/out")"
}
ran_in() {
    [ "$(cat "$STUB_DIR/cwd")" = "$(cd "$1" && pwd -P)" ] || fail "talvani ran in $(cat "$STUB_DIR/cwd"), not in $1"
}

# No file of the user's: talvani runs in the data folder, to say so.
login
ran_in "$data"
[ ! -e "$STUB_DIR/read" ] || fail "a name-day file appeared in the data folder"

# The user's file with an error, Windows-1253, CR LF, a Ctrl-Z and no last
# line end.
printf '0502Δικός μου\r\n0503\341\353\353\357\r\n1a01error\n0504after the error\n\032\n0505after Ctrl-Z' >"$data/menoli.dat"
cp -p "$data/menoli.dat" "$tmp/original"
ls -la --time-style=full-iso "$data" >"$tmp/data-before"
mkdir -m 700 "$tmp/runtime"
login XDG_RUNTIME_DIR="$tmp/runtime"
ran_in "$tmp/runtime/talvani"
case $(cat "$STUB_DIR/mode") in drwx------*) ;; *) fail "runtime folder open to others: $(cat "$STUB_DIR/mode")" ;; esac

# The movable lines of the twelve months from that day, then the user's file
# byte for byte; the user's file and folder as they were.
talvani-movable --from 2027-05-02 >"$tmp/expected"
cat "$tmp/original" >>"$tmp/expected"
cmp "$tmp/expected" "$STUB_DIR/read" || fail "composed file is not the movable lines followed by the user's file"
head -n 1 "$STUB_DIR/read" | grep -qxF '0502Αναστάσιος, Αναστασία, Τάσος, Ανέστης' ||
    fail "Easter 2027 is not the first line: $(head -n 1 "$STUB_DIR/read")"
grep -qxF '0503Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)' "$STUB_DIR/read" || fail "St George not on 3 May 2027"
cmp "$tmp/original" "$data/menoli.dat" || fail "the user's file changed"
ls -la --time-style=full-iso "$data" | diff "$tmp/data-before" - || fail "the data folder changed"
ls "$tmp/runtime/talvani" | grep -qvx menoli.dat && fail "files left in the runtime folder: $(ls "$tmp/runtime/talvani")"

# The reader stops at the user's error only after every movable line.
movable=$(talvani-movable --from 2027-05-02 | wc -l)
stop=$(talvani-check "$STUB_DIR/read" | sed -n 's/.*: the program stops at line \([0-9]*\) after \([0-9]*\) entries.*/\1 \2/p')
[ "$stop" = "$((movable + 3)) $((movable + 2))" ] || fail "reading stops at '$stop', expected after $movable movable lines and 2 of the user's"

# Without a runtime folder, a private temporary one, gone afterwards.
login
case $(cat "$STUB_DIR/cwd") in "$(cd "$TMPDIR" && pwd -P)"/talvani.*) ;; *) fail "talvani ran in $(cat "$STUB_DIR/cwd")" ;; esac
case $(cat "$STUB_DIR/mode") in drwx------*) ;; *) fail "temporary folder open to others: $(cat "$STUB_DIR/mode")" ;; esac
cmp "$tmp/expected" "$STUB_DIR/read" || fail "composed file differs in the temporary folder"
[ -z "$(ls "$TMPDIR")" ] || fail "temporary folder left behind: $(ls "$TMPDIR")"

# A talvani folder in the runtime folder that is a link elsewhere is not used.
rm -rf "$tmp/runtime/talvani"
mkdir "$tmp/elsewhere"
ln -s "$tmp/elsewhere" "$tmp/runtime/talvani"
login XDG_RUNTIME_DIR="$tmp/runtime"
[ -z "$(ls "$tmp/elsewhere")" ] || fail "wrote through a link: $(ls "$tmp/elsewhere")"
cmp "$tmp/expected" "$STUB_DIR/read" || fail "composed file differs beside a planted link"

# On 31 December tomorrow's movable lines are next year's: Easter 2027, not 2026.
rm "$tmp/runtime/talvani"
env XDG_RUNTIME_DIR="$tmp/runtime" faketime -f '@2026-12-31 09:00:00' talvani-login >/dev/null
grep -q '^0502Αναστάσιος' "$STUB_DIR/read" || fail "31 December: no Easter on 2 May 2027"
! grep -q '^0412Αναστάσιος' "$STUB_DIR/read" || fail "31 December: Easter 2026 still there"

# A movable table of the user's own comes before the installed one.
echo "0 Δικό μου Πάσχα" >"$data/movable.dat"
login XDG_RUNTIME_DIR="$tmp/runtime"
[ "$(head -n 1 "$STUB_DIR/read")" = "0502Δικό μου Πάσχα" ] || fail "the user's movable table is not used: $(head -n 1 "$STUB_DIR/read")"
rm "$data/movable.dat"

# A broken movable table: the user's file as it is, and the reason on stderr.
echo "+7x broken" >"$usr/share/talvani/movable.dat"
login XDG_RUNTIME_DIR="$tmp/runtime"
ran_in "$data"
grep -q "movable.dat:1: error: '+7x' is not a number of days" "$tmp/out" || fail "no word of the broken table: $(cat "$tmp/out")"
exit 0
