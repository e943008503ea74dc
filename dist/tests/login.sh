#!/bin/sh
# talvani-login joins this year's movable feasts and the user's own file (or,
# until there is one, the installed file) in a private folder of the
# session, and runs the talvani installed beside it there; the user's file
# and data folder stay as they are. The daily start shows a notice only on
# a day without one, and no start shows one while another is open.
# Usage: login.sh BUILD_DIR NOLOCK
# NOLOCK is a library that, preloaded, fails every flock(2).
set -eu
build=$1
nolock=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "login: $*" >&2; exit 1; }

DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null
usr=$tmp/root/usr

# A stand-in for talvani, put in its place beside talvani-login, that
# keeps where it ran and what it read there, and, given STUB_HOLD, stays
# while that file is there, as an open notice does; an ending signal ends
# it as it ends talvani, and it keeps which. What it starts does not
# inherit the descriptors it was given, as with talvani.
cat >"$usr/bin/talvani" <<'STUB'
#!/bin/sh
for signal in HUP INT TERM; do
    trap "echo $signal >\"\$STUB_DIR/signal\"; exit 0" $signal
done
echo $$ >"$STUB_DIR/pid"
pwd -P >"$STUB_DIR/cwd"
ls -ld . >"$STUB_DIR/mode"
cp menoli.dat "$STUB_DIR/read" 2>/dev/null || rm -f "$STUB_DIR/read"
while [ -e "${STUB_HOLD:-/nonexistent}" ]; do sleep 0.05 3<&- 4<&- 5<&- 6<&- 7<&- 8<&- 9<&-; done
STUB
PATH=$usr/bin:$PATH
export PATH STUB_DIR="$tmp/seen"
hold=$tmp/hold
mkdir "$STUB_DIR"
unset XDG_DATA_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
# The contact cache, which every start has brought up to date in the
# background (empty without contacts), is kept out of the home, so that
# what the notice itself writes there can be seen.
export HOME="$tmp/home" TMPDIR="$tmp/tmpdir" XDG_CACHE_HOME="$tmp/cache"
mkdir -p "$TMPDIR" "$HOME"
data=$HOME/.local/share/talvani
state=$HOME/.local/state/talvani
share=$usr/share/talvani
# at DAY COMMAND...: runs COMMAND on DAY, with libfaketime preloaded; the
# faketime wrapper fails where a semaphore of an earlier one is left over.
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)
at() {
    day=$1
    shift
    env LD_PRELOAD="$libfaketime" FAKETIME="@$day" FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
}

# login [VAR=VALUE...] [--daily]: runs talvani-login at $DAY (by default
# 2 May 2027, Easter Sunday), the notice's arguments passed through, and
# checks that talvani ran; quiet does the same and checks that it did not.
DAY='2027-05-02 09:00:00'
run_login() {
    rm -f "$STUB_DIR"/*
    daily=""
    for arg; do
        case $arg in
        *=*) set -- "$@" "$arg" ;;
        --daily) daily=--daily ;;
        esac
        shift
    done
    at "$DAY" env "$@" talvani-login $daily 500 x >"$tmp/out" 2>&1 ||
        fail "talvani-login failed: $(cat "$tmp/out")"
}
login() {
    run_login "$@"
    [ -e "$STUB_DIR/cwd" ] || fail "talvani did not run: $(cat "$tmp/out")"
}
quiet() {
    run_login "$@"
    [ ! -e "$STUB_DIR/cwd" ] || fail "talvani ran on $DAY ($*)"
}
ran_in() {
    [ "$(cat "$STUB_DIR/cwd")" = "$(cd "$1" && pwd -P)" ] || fail "talvani ran in $(cat "$STUB_DIR/cwd"), not in $1"
}
# Every file and folder under the home, with its time and size.
home_listing() {
    find "$HOME" -printf '%p %y %s %T@\n' | sort
}

# No file of the user's: the installed name days joined with the movable
# feasts, as for a user who has copied them, and nothing written in the
# home.
mkdir -m 700 "$tmp/runtime"
home_listing >"$tmp/home-before"
talvani-movable --from 2027-05-02 --join "$share/menoli.dat" --output "$tmp/installed"
for runtime in "$tmp/runtime" ""; do
    login XDG_RUNTIME_DIR="$runtime"
    cmp "$tmp/installed" "$STUB_DIR/read" || fail "first run (runtime '$runtime'): not the movable lines merged into the installed file"
    home_listing | diff "$tmp/home-before" - || fail "first run (runtime '$runtime') wrote in the home"
done
[ -z "$(ls "$TMPDIR")" ] || fail "temporary folder left behind: $(ls "$TMPDIR")"
# The same with the daily start, which keeps the day of the notice only
# in the state folder: with no such folder, it makes one and nothing else.
login XDG_RUNTIME_DIR="$tmp/runtime" --daily
cmp "$tmp/installed" "$STUB_DIR/read" || fail "first daily run: not the installed file"
[ "$(cd "$HOME" && find . -mindepth 1 | sort | tr '\n' ' ')" = \
  "./.local ./.local/state ./.local/state/talvani ./.local/state/talvani/last-notice " ] ||
    fail "the daily start wrote more than the day of its notice: $(cd "$HOME" && find .)"
[ "$(cat "$state/last-notice")" = 2027-05-02 ] || fail "the daily start kept $(cat "$state/last-notice")"
rm -r "$HOME/.local"

# The installed file is found from the program's own place, also when it
# is started by a relative path.
rm -f "$STUB_DIR"/*
(cd "$usr/bin" && XDG_RUNTIME_DIR="$tmp/runtime" at "$DAY" ./talvani-login >/dev/null)
cmp "$tmp/installed" "$STUB_DIR/read" || fail "started as ./talvani-login: not the installed file"

# A name-day file of the user's that is no regular file is talvani's to
# report, in the data folder.
mkdir -p "$data"
ln -s nowhere "$data/menoli.dat"
login XDG_RUNTIME_DIR="$tmp/runtime"
ran_in "$data"
rm "$data/menoli.dat"

# The user's file with an error, Windows-1253, CR LF, a Ctrl-Z and no last
# line end.
printf '0502Δικός μου\r\n0503\341\353\353\357\r\n1a01error\n0504after the error\n\032\n0505after Ctrl-Z' >"$data/menoli.dat"
cp -p "$data/menoli.dat" "$tmp/original"
ls -la --time-style=full-iso "$data" >"$tmp/data-before"
login XDG_RUNTIME_DIR="$tmp/runtime"
ran_in "$tmp/runtime/talvani"
case $(cat "$STUB_DIR/mode") in drwx------*) ;; *) fail "runtime folder open to others: $(cat "$STUB_DIR/mode")" ;; esac

# The movable lines of the twelve months from that day merged into the
# lines before the error, under a line that tells of it, so that the notice
# shows without an error box; the whole message on the standard error; the
# user's file and folder as they were.
printf '0502Δικός μου\r\n0503\341\353\353\357\r\n' >"$tmp/before-error"
talvani-movable --from 2027-05-02 --join "$tmp/before-error" --output "$tmp/joined"
{ echo '0502menoli.dat, γρ. 3: λάθος'; cat "$tmp/joined"; } >"$tmp/expected"
cmp "$tmp/expected" "$STUB_DIR/read" || fail "composed file is not the error's line and the movable lines merged into the lines before it"
sed -n 2p "$STUB_DIR/read" | grep -qxF '0502Αναστάσιος, Αναστασία, Τάσος, Ανέστης' ||
    fail "Easter 2027 does not follow the error's line: $(sed -n 2p "$STUB_DIR/read")"
grep -qxF '0503Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)' "$STUB_DIR/read" || fail "St George not on 3 May 2027"
grep -q "menoli.dat:3: error: '1a' is not a valid integer value" "$tmp/out" || fail "no word of the error: $(cat "$tmp/out")"
cmp "$tmp/original" "$data/menoli.dat" || fail "the user's file changed"
ls -la --time-style=full-iso "$data" | diff "$tmp/data-before" - || fail "the data folder changed"
ls "$tmp/runtime/talvani" | grep -qvx menoli.dat && fail "files left in the runtime folder: $(ls "$tmp/runtime/talvani")"

# Nothing in the joined file stops the reading.
! talvani-check "$STUB_DIR/read" | grep -q 'the program stops at line' || fail "the reading still stops: $(talvani-check "$STUB_DIR/read")"

# XDG_DATA_HOME names the folder of the user's file when it is an absolute
# path; a relative one is ignored.
mkdir -p "$tmp/xdg/talvani"
echo "0502Αλλού" >"$tmp/xdg/talvani/menoli.dat"
login XDG_RUNTIME_DIR="$tmp/runtime" XDG_DATA_HOME="$tmp/xdg"
grep -qxF "0502Αλλού" "$STUB_DIR/read" || fail "XDG_DATA_HOME not followed"
(cd "$tmp" && login XDG_RUNTIME_DIR="$tmp/runtime" XDG_DATA_HOME=xdg)
cmp "$tmp/expected" "$STUB_DIR/read" || fail "a relative XDG_DATA_HOME was followed"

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
XDG_RUNTIME_DIR="$tmp/runtime" at '2026-12-31 09:00:00' talvani-login >/dev/null
grep -q '^0502Αναστάσιος' "$STUB_DIR/read" || fail "31 December: no Easter on 2 May 2027"
! grep -q '^0412Αναστάσιος' "$STUB_DIR/read" || fail "31 December: Easter 2026 still there"

# A movable table of the user's own comes before the installed one (after
# the line that tells of the error in their name days).
echo "0 Δικό μου Πάσχα" >"$data/movable.dat"
login XDG_RUNTIME_DIR="$tmp/runtime"
[ "$(sed -n 2p "$STUB_DIR/read")" = "0502Δικό μου Πάσχα" ] || fail "the user's movable table is not used: $(sed -n 2p "$STUB_DIR/read")"
rm "$data/movable.dat"

# A broken movable table of the user's: the installed one stands in, and
# the line after the word of the name days' error says where the fault is.
printf '0 Δικό μου Πάσχα\n+7x Θωμάς\n' >"$data/movable.dat"
login XDG_RUNTIME_DIR="$tmp/runtime"
ran_in "$tmp/runtime/talvani"
[ "$(sed -n 2p "$STUB_DIR/read")" = "0502movable.dat, γρ. 2: λάθος" ] ||
    fail "the broken table is not told: $(sed -n 2p "$STUB_DIR/read")"
grep -q '^0502Αναστάσιος' "$STUB_DIR/read" || fail "the installed table did not stand in"
! grep -q 'Δικό μου Πάσχα' "$STUB_DIR/read" || fail "lines of the broken table used"
rm "$data/movable.dat"

# A broken installed table: the user's file as it is, and the reason on stderr.
cp "$usr/share/talvani/movable.dat" "$tmp/movable.dat"
echo "+7x broken" >"$usr/share/talvani/movable.dat"
login XDG_RUNTIME_DIR="$tmp/runtime"
ran_in "$data"
grep -q "movable.dat:1: error: '+7x' is not a number of days" "$tmp/out" || fail "no word of the broken table: $(cat "$tmp/out")"
# And without a file of the user's, the installed one as it is.
mv "$data/menoli.dat" "$tmp/aside"
login XDG_RUNTIME_DIR="$tmp/runtime"
ran_in "$share"
mv "$tmp/aside" "$data/menoli.dat"
cp "$tmp/movable.dat" "$usr/share/talvani/movable.dat"

# The daily start shows the notice only on a day that has had none: not
# after a login start that day, once the next day, and not twice. The
# login start always shows it. The day is kept once the state folder is
# there (talvani-autostart on makes it), where XDG_STATE_HOME says when it
# is an absolute path. (Run from the scratch folder, so that a relative
# path followed in error writes nothing elsewhere.)
cd "$tmp"
for where in "" "XDG_STATE_HOME=.local/state" "XDG_STATE_HOME=$tmp/state"; do
    case $where in
    *=/*) kept=${where#*=}/talvani ;;
    *) kept=$state ;;
    esac
    rm -rf "$state" "$tmp/state"
    mkdir -p "$kept"
    DAY='2027-05-02 08:00:00'
    login $where
    DAY='2027-05-02 23:59:00'
    quiet $where --daily
    login $where
    DAY='2027-05-03 00:00:01'
    login $where --daily
    [ "$(cat "$kept/last-notice")" = 2027-05-03 ] || fail "$where: kept $(cat "$kept/last-notice")"
    quiet $where --daily
    [ "$(ls "$kept")" = last-notice ] || fail "$where: left in the state folder: $(ls "$kept")"
done
rm -rf "$tmp/state"
DAY='2027-05-02 09:00:00'

# One notice at a time: while one is open, a second start, login or daily,
# ends at once with status 0 and shows nothing; once it has closed, or its
# process has died, the next one shows.
first() {
    touch "$hold"
    rm -f "$STUB_DIR"/*
    STUB_HOLD="$hold" XDG_RUNTIME_DIR="$tmp/runtime" at "$DAY" talvani-login 500 x >/dev/null 2>&1 &
    i=0
    while [ ! -s "$STUB_DIR/pid" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$STUB_DIR/pid" ] || fail "the first notice did not start"
    cp "$STUB_DIR/pid" "$tmp/first"
}
for end in close crash; do
    first
    for second in "" --daily; do
        DAY='2027-05-04 09:00:00'
        quiet XDG_RUNTIME_DIR="$tmp/runtime" $second
    done
    DAY='2027-05-02 09:00:00'
    case $end in
    close) rm "$hold" ;;
    crash) kill -KILL "$(cat "$tmp/first")" ;;
    esac
    wait
    rm -f "$hold"
    login XDG_RUNTIME_DIR="$tmp/runtime"
done

# Where no lock can be taken, the notice shows all the same.
login XDG_RUNTIME_DIR="$tmp/runtime" LD_PRELOAD="$libfaketime $nolock"

# Without a runtime folder, talvani runs as a child, so that the private
# folder goes when it ends: the end of the session (HUP), a Ctrl-C (INT)
# and kill (TERM) go on to talvani, and the folder goes all the same.
for signal in HUP:1 INT:2 TERM:15; do
    number=${signal#*:} signal=${signal%:*}
    touch "$hold"
    rm -f "$STUB_DIR"/*
    env --default-signal=INT STUB_HOLD="$hold" talvani-login 500 x >"$tmp/out" 2>&1 &
    i=0
    while [ ! -s "$STUB_DIR/pid" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$STUB_DIR/pid" ] || fail "$signal: talvani did not start: $(cat "$tmp/out")"
    kill -s "$signal" $!
    i=0
    while kill -0 $! 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    kill -0 $! 2>/dev/null && rm "$hold" && fail "$signal: talvani-login and talvani went on"
    status=0
    wait $! || status=$?
    [ "$status" -eq $((128 + number)) ] || fail "$signal: talvani-login ended with $status"
    [ "$(cat "$STUB_DIR/signal" 2>/dev/null)" = "$signal" ] || fail "$signal: not passed on to talvani"
    [ -z "$(ls "$TMPDIR")" ] || fail "$signal: temporary folder left behind: $(ls "$TMPDIR")"
done
rm -f "$hold"

# The user's contacts, from a vCard file in the sources list: the line of
# those who celebrate comes first of today's lines and of tomorrow's, from
# the contact cache, which talvani-contacts brings up to date in the
# background. cards HOME: the home's cache as the update left it.
chome=$tmp/contacts-home
cache=$chome/.cache/talvani/contacts
mkdir -p "$chome/.config/talvani"
echo "$tmp/cards.vcf" >"$chome/.config/talvani/contacts.conf"
card() {
    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:%s\r\n' "$1"
    [ -z "${2:-}" ] || printf 'N:%s\r\n' "$2"
    printf 'END:VCARD\r\n'
}
{
    card 'Τάσος Κ.' 'Κ.;Τάσος;;;'
    card 'Γιώργος Παπαδόπουλος' 'Παπαδόπουλος;Γιώργος;;;'
    card 'Γεωργίου Δημητρίου' 'Δημητρίου;Γεωργίου;;;'
    card 'Ανέστης Νικολάου' 'Νικολάου;Μαρία;;;'
    card 'Αναστασία Λ.'
    card 'Alex Brown' 'Brown;Alex;;;'
    card 'Αλέξανδρος Β.' 'Β.;Αλέξανδρος;;;'
    card 'Kevin Smith' 'Smith;Kevin;;;'
} >"$tmp/cards.vcf"
# contacts_at DAY TODAY TOMORROW: the lines the notice opens with on DAY,
# "" where a day has none.
contacts_at() {
    DAY="$1 09:00:00"
    login HOME="$chome" XDG_CACHE_HOME= XDG_RUNTIME_DIR="$tmp/runtime"
    expected=$(for line in "$2" "$3"; do [ -z "$line" ] || echo "$line"; done)
    got=$(grep '★' "$STUB_DIR/read" || true)
    [ "$got" = "$expected" ] || fail "on $1: contacts lines '$got', expected '$expected': $(cat "$tmp/out")"
    [ -z "$expected" ] || [ "$(head -n "$(echo "$expected" | wc -l)" "$STUB_DIR/read")" = "$expected" ] ||
        fail "on $1: the contacts lines do not come first: $(head -n 3 "$STUB_DIR/read")"
}
# until_cache TEXT: waits for the background update to write TEXT.
until_cache() {
    i=0
    while ! grep -qF "$1" "$cache" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    grep -qF "$1" "$cache" || fail "the cache was not brought up to date with $1"
}
# The first start has no cache yet, and waits for the update; Ανέστης
# Νικολάου's given name is Μαρία (N before FN), Αναστασία Λ. has no N, a
# surname-like genitive, an ambiguous form and a name with no name day
# bring nothing.
# (The wait is bounded; on a machine too busy to read the cards in time
# the notice rightly shows without them, so up to three first starts are
# tried, each once the update of the one before has ended.)
for try in 1 2 3; do
    if (contacts_at 2027-05-02 '0502★ Τάσος Κ., Αναστασία Λ.' '0503★ Γιώργος Παπαδόπουλος'); then
        break
    fi
    [ $try -lt 3 ] || fail "no first start showed the contacts"
    until_cache 'Τάσος Κ.'
    rm "$cache"
done
[ "$(stat -c %a "$cache")" = 600 ] || fail "the cache is open to others: $(stat -c %a "$cache")"
grep -q "^Alex	Alex Brown	Αλεξάνδρα	Αλέξανδρος$" "$cache" || fail "Alex not kept as either calendar name: $(cat "$cache")"
grep -q "^Kevin	Kevin Smith$" "$cache" || fail "Kevin kept with a calendar name: $(cat "$cache")"
# dated_before FILE: FILE dated a minute before the cache.
dated_before() {
    touch -d "@$(($(stat -c %Y "$cache") - 60))" "$1"
}
# updates_ended: waits until no update of the cache runs.
updates_ended() {
    i=0
    while pgrep -f "^$usr/bin/talvani-contacts" >/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
}
# Later starts show the cache at once, and the update they start keeps
# the next start's: here a change the dates do not show.
until_cache 'Τάσος Κ.'
cp "$cache" "$tmp/cache-first"
card 'Ανέστης Ρ.' 'Ρ.;Ανέστης;;;' >>"$tmp/cards.vcf"
dated_before "$tmp/cards.vcf"
contacts_at 2027-05-02 '0502★ Τάσος Κ., Αναστασία Λ.' '0503★ Γιώργος Παπαδόπουλος'
until_cache 'Ανέστης Ρ.'
contacts_at 2027-05-02 '0502★ Τάσος Κ. +2' '0503★ Γιώργος Παπαδόπουλος'
# A start after the sources changed, dated after the cache, waits for the
# update as the first start does, so that it shows the change at once
# (again up to three tries, each with the cache as it was before).
for try in 1 2 3; do
    updates_ended
    cp "$tmp/cache-first" "$cache"
    touch -d '1 minute ago' "$cache"
    touch "$tmp/cards.vcf"
    if (contacts_at 2027-05-02 '0502★ Τάσος Κ. +2' '0503★ Γιώργος Παπαδόπουλος'); then
        break
    fi
    [ $try -lt 3 ] || fail "no start after the sources changed showed the change"
    until_cache 'Ανέστης Ρ.'
done
# Alex only on a day of both Αλέξανδρος and Αλεξάνδρα; none on a day of no one's.
contacts_at 2027-06-09 '' '0610★ Αλέξανδρος Β.'
contacts_at 2027-08-30 '0830★ Alex B., Αλέξανδρος Β.' ''
contacts_at 2027-07-01 '' ''
# A broken sources list never stops the notice: with no cache, no line;
# and the update keeps the cache of an earlier read. (Once the updates
# started before have ended, so that none reads the list meanwhile.)
updates_ended
cp "$cache" "$tmp/cache-before"
rm "$chome/.config/talvani/contacts.conf"
mkdir "$chome/.config/talvani/contacts.conf"
status=0
HOME="$chome" XDG_CACHE_HOME= talvani-contacts --update-cache 2>"$tmp/out" || status=$?
[ $status -eq 1 ] || fail "a broken sources list: talvani-contacts ended with $status"
cmp "$tmp/cache-before" "$cache" || fail "a broken sources list replaced the cache"
rm "$cache"
contacts_at 2027-05-02 '' ''
rmdir "$chome/.config/talvani/contacts.conf"
DAY='2027-05-02 09:00:00'

# Installed under any prefix and run in any environment, talvani-login
# runs the talvani beside it, never one found on PATH, on the installed
# name days joined with the movable feasts, in a folder that only the user
# can reach, and leaves nothing behind.
# odd NAME PREFIX RUNTIME [VAR=VALUE...]: installs under PREFIX, unless
# something is there, and runs its talvani-login from the scratch folder
# with the variables given, with PATH leading to others of the same name.
# RUNTIME is the session's runtime folder: "private", one with a talvani
# folder of the user's alone; "none", none; "open", one with a talvani
# folder open to all; "link", one with a link to a private folder
# elsewhere.
mkdir "$tmp/decoy"
for program in talvani talvani-movable talvani-login talvani-contacts flock; do
    printf '#!/bin/sh\ntouch "$STUB_DIR/decoy"\n' >"$tmp/decoy/$program"
    chmod +x "$tmp/decoy/$program"
done
odd() {
    name=$1 prefix=$2 runtime=$3
    shift 3
    if [ ! -e "$prefix" ]; then
        cmake --install "$build" --prefix "$prefix" >/dev/null || fail "$name: cannot install under $prefix"
        cp "$usr/bin/talvani" "$prefix/bin/talvani"
    fi
    rm -rf "$tmp/odd"
    rm -f "$STUB_DIR"/*
    mkdir -p "$tmp/odd/home" "$tmp/odd/tmp" "$tmp/odd/elsewhere"
    mkdir -m 700 "$tmp/odd/run"
    runtime_dir=$tmp/odd/run
    case $runtime in
    private) mkdir -m 700 "$tmp/odd/run/talvani" ;;
    none) runtime_dir= ;;
    open) mkdir -m 777 "$tmp/odd/run/talvani" ;;
    link) chmod 700 "$tmp/odd/elsewhere" && ln -s "$tmp/odd/elsewhere" "$tmp/odd/run/talvani" ;;
    esac
    (cd "$tmp" && env -i HOME="$tmp/odd/home" PATH="$tmp/decoy:/usr/bin:/bin" STUB_DIR="$STUB_DIR" \
        TMPDIR="$tmp/odd/tmp" XDG_CACHE_HOME="$tmp/odd/cache" XDG_RUNTIME_DIR="$runtime_dir" "$@" \
        LD_PRELOAD="$libfaketime" FAKETIME="@$DAY" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        "$prefix/bin/talvani-login" 500 x) >"$tmp/out" 2>&1 ||
        fail "$name: talvani-login failed: $(cat "$tmp/out")"
    [ ! -e "$STUB_DIR/decoy" ] || fail "$name: a program found on PATH ran"
    [ -e "$STUB_DIR/cwd" ] || fail "$name: talvani did not run: $(cat "$tmp/out")"
    cmp "$tmp/installed" "$STUB_DIR/read" || fail "$name: not the installed name days joined with the movable feasts"
    case $(cat "$STUB_DIR/mode") in drwx------*) ;; *) fail "$name: ran in a folder open to others: $(cat "$STUB_DIR/mode")" ;; esac
    if [ "$runtime" = private ]; then
        ran_in "$tmp/odd/run/talvani"
    else
        case $(cat "$STUB_DIR/cwd") in "$tmp/odd/tmp"/talvani.*) ;; *) fail "$name: ran in $(cat "$STUB_DIR/cwd")" ;; esac
    fi
    [ -z "$(ls -A "$tmp/odd/tmp")" ] || fail "$name: temporary folder left behind: $(ls -A "$tmp/odd/tmp")"
    [ -z "$(ls -A "$tmp/odd/elsewhere")" ] || fail "$name: wrote through a link: $(ls -A "$tmp/odd/elsewhere")"
    [ -z "$(ls -A "$tmp/odd/home")" ] || fail "$name: wrote in the home: $(ls -A "$tmp/odd/home")"
    if [ "$runtime" = open ]; then
        [ -z "$(ls -A "$tmp/odd/run/talvani")" ] || fail "$name: wrote in a folder open to all"
        [ "$(stat -c %a "$tmp/odd/run/talvani")" = 777 ] || fail "$name: changed the mode of a folder it does not use"
    fi
}
odd "PATH leading elsewhere" "$usr" private
odd "a prefix with a space" "$tmp/a prefix" private
odd "a prefix with %" "$tmp/100%d%20" private
odd 'a prefix with "' "$tmp/say \"when\"" private
odd "a prefix with é" "$tmp/ημέρα é" private
odd "CDPATH set" "$usr" private CDPATH=/:.
odd "no runtime folder" "$tmp/a prefix" none
odd "no runtime folder, a relative TMPDIR" "$usr" none TMPDIR=odd/tmp
odd "a relative XDG_RUNTIME_DIR" "$usr" none XDG_RUNTIME_DIR=odd/run
odd "a talvani folder open to all" "$usr" open
odd "a link in the runtime folder" "$usr" link
exit 0
