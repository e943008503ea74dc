#!/bin/sh
# Runs talvani-movable as a user would: its lines for a year, its exit
# status and messages on a broken table, on bad years, on files it must
# not wait on, read without end or write over.
# Usage: program_test.sh PROGRAM SHIPPED_TABLE
set -eu
program=$1
table=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
case=""
fail() { echo "movable: ${case:+$case: }$*" >&2; exit 1; }

# run EXPECTED_STATUS ARGS...: the output in $scratch/out and $scratch/err.
run() {
    expected=$1
    shift
    status=0
    # Bounded: a run that waits on a FIFO or reads without end fails, not hangs.
    timeout 20 "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
    [ "$status" -eq "$expected" ] ||
        fail "talvani-movable $*: exit status $status, expected $expected: $(cat "$scratch/err")"
}
has_line() { grep -qxF "$2" "$scratch/$1" || fail "no line '$2' in $1: $(head -c 2000 "$scratch/$1")"; }

# The shipped table: St George after Easter in 2024, on his day in 2025.
run 0 --table "$table" 2024
has_line out "0505Αναστάσιος, Αναστασία, Τάσος, Ανέστης"
has_line out "0506Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)"
has_line out "0507Μάρκος (Αποστόλου Μάρκου)"
run 0 --table "$table" 2025
has_line out "0412Λάζαρος, Λαζαρία, Λάζος (Σάββατο του Λαζάρου)"
has_line out "0423Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)"
[ ! -s "$scratch/err" ] || fail "messages on the shipped table: $(cat "$scratch/err")"
# Lines in date order, every one MMDD and text.
sort -c -s -k1.1,1.4 "$scratch/out" || fail "lines out of date order"
! grep -vqE '^[0-9]{4}[^0-9 ]' "$scratch/out" || fail "a line not MMDD and text"

# Twelve months from 31 December: next year's Easter.
run 0 --table "$table" --from 2025-12-31
has_line out "0412Αναστάσιος, Αναστασία, Τάσος, Ανέστης"

# A malformed line: file, line and what is wrong; nothing printed on stdout.
printf '# test\n0 Αναστάσιος\n\n+7x Θωμάς\n+8 never read\n' >"$scratch/bad.dat"
run 3 --table "$scratch/bad.dat" 2025
has_line err "talvani-movable: $scratch/bad.dat:4: error: '+7x' is not a number of days from -80 to +80"
[ ! -s "$scratch/out" ] || fail "lines printed from a broken table"
run 3 --table "$scratch/missing.dat" 2025
has_line err "talvani-movable: $scratch/missing.dat: error: cannot be read: No such file or directory"

# A copy laid out as installed, with its own table and list of the
# commonest names: a broken table of the user's gives way to it with
# --fallback, and the joined file's first line says where the fault is.
mkdir -p "$scratch/usr/bin" "$scratch/usr/share/talvani"
cp "$program" "$scratch/usr/bin/talvani-movable"
cp "$table" "$scratch/usr/share/talvani/movable.dat"
printf 'Γεώργιος\nΕιρήνη\n' >"$scratch/usr/share/talvani/commonest.dat"
printf '0 Αναστάσιος\n+7x Θωμάς\n' >"$scratch/mine.dat"
printf '0503Τιμόθεος, Μαύρα\n0503(Μνήμη)\n' >"$scratch/menoli.dat"
shipped=$program
program=$scratch/usr/bin/talvani-movable
join_from_easter() {
    run "$@" --from 2027-05-02 --join "$scratch/menoli.dat" --output "$scratch/joined.dat"
}
join_from_easter 0 --table "$scratch/mine.dat" --fallback
[ "$(head -n 1 "$scratch/joined.dat")" = "0502mine.dat, γρ. 2: λάθος" ] ||
    fail "the joined file does not start with the fault: $(head -n 3 "$scratch/joined.dat")"
has_line err "talvani-movable: $scratch/mine.dat:2: error: '+7x' is not a number of days from -80 to +80"
grep -q "the installed table .* is used in its place" "$scratch/err" || fail "no word of the stand-in: $(cat "$scratch/err")"
# St George on Easter Monday leads the day, the day's feast follows the names.
[ "$(grep '^0503' "$scratch/joined.dat" | cut -c1-30)" = "$(printf '0503Γεώργιος, Γεωργία, Γιώργος\n0503Τιμόθεος, Μαύρα\n0503(Δευτέρα του Πάσχα)\n0503(Μνήμη)' | cut -c1-30)" ] ||
    fail "Easter Monday in the wrong order: $(grep '^0503' "$scratch/joined.dat")"
rm "$scratch/joined.dat"
join_from_easter 0 --table "$scratch/missing.dat" --fallback
[ "$(head -n 1 "$scratch/joined.dat")" = "0502missing.dat: λάθος" ] ||
    fail "the joined file does not say the table is missing: $(head -n 1 "$scratch/joined.dat")"
rm "$scratch/joined.dat"
join_from_easter 3 --table "$scratch/mine.dat"
[ ! -e "$scratch/joined.dat" ] || fail "a joined file written from a broken table without --fallback"
program=$shipped

# Bad years: a message and the hint to --help, status 2.
for year in 1582 abc 20250 -1; do
    run 2 --table "$table" "$year"
    has_line err "talvani-movable: '$year' is not a year from 1583 to 4099"
    has_line err "Try 'talvani-movable --help' for more information."
done
run 0 --help
grep -q '^Usage: talvani-movable ' "$scratch/out" || fail "--help prints no usage line"

# Files that are no regular text file of a sound size are refused at once
# with the reason: never waited on (a FIFO without a writer) nor read
# without end (/dev/zero). The list of names only orders the lines, so the
# join goes on without it.
mkfifo "$scratch/fifo"
truncate -s $((1024 * 1024 + 1)) "$scratch/big-table.dat"
truncate -s $((64 * 1024 * 1024 + 1)) "$scratch/big-menoli.dat"
printf '0101Βασίλειος\n' >"$scratch/user.dat"
# refused NAME STATUS MESSAGE ARGS...
refused() {
    case=$1
    expected=$2
    message=$3
    shift 3
    run "$expected" "$@"
    has_line err "$message"
    case=""
}
refused "a FIFO as the table" 3 "talvani-movable: $scratch/fifo: error: cannot be read: not a regular file" \
    --table "$scratch/fifo" 2025
refused "a device as the table" 3 "talvani-movable: /dev/zero: error: cannot be read: not a regular file" --table /dev/zero 2025
refused "a table over 1 MiB" 3 "talvani-movable: $scratch/big-table.dat: error: cannot be read: larger than 1 MiB" \
    --table "$scratch/big-table.dat" 2025
refused "a FIFO to join" 3 "talvani-movable: $scratch/fifo: error: cannot be read: not a regular file" \
    --table "$table" --join "$scratch/fifo" --output "$scratch/out.dat"
refused "a device to join" 3 "talvani-movable: /dev/zero: error: cannot be read: not a regular file" \
    --table "$table" --join /dev/zero --output "$scratch/out.dat"
refused "a file to join over 64 MiB" 3 "talvani-movable: $scratch/big-menoli.dat: error: cannot be read: larger than 64 MiB" \
    --table "$table" --join "$scratch/big-menoli.dat" --output "$scratch/out.dat"
refused "a FIFO as the list of names" 0 "talvani-movable: $scratch/fifo: error: cannot be read: not a regular file" \
    --table "$table" --commonest "$scratch/fifo" --join "$scratch/user.dat" --output "$scratch/out.dat"
refused "a device as the list of names" 0 "talvani-movable: /dev/zero: error: cannot be read: not a regular file" \
    --table "$table" --commonest /dev/zero --join "$scratch/user.dat" --output "$scratch/out.dat"
has_line out.dat "0101Βασίλειος"

# --join never writes over what it reads, under any name: status 2 and a
# hint to --help, and the user's file keeps its bytes, its mode and its links.
ln "$scratch/user.dat" "$scratch/hard.dat"
ln -s user.dat "$scratch/symlink.dat"
chmod 640 "$scratch/user.dat"
cp "$table" "$scratch/table.dat"
printf 'Γεώργιος\n' >"$scratch/commonest.dat"
# refuses_output NAME OUTPUT WHAT_IT_IS
refuses_output() {
    case=$1
    run 2 --table "$scratch/table.dat" --commonest "$scratch/commonest.dat" --from 2027-05-02 \
        --join "$scratch/user.dat" --output "$scratch/$2"
    has_line err "talvani-movable: --output '$scratch/$2' is $3, which --join only reads"
    has_line err "Try 'talvani-movable --help' for more information."
    [ "$(cat "$scratch/user.dat")" = "0101Βασίλειος" ] || fail "the user's file changed: $(cat "$scratch/user.dat")"
    [ "$(stat -c '%a %h' "$scratch/user.dat")" = "640 2" ] ||
        fail "the user's file's mode or links changed: $(stat -c '%a %h' "$scratch/user.dat")"
    ! ls "$scratch"/*.?????? >/dev/null 2>&1 || fail "a temporary file is left: $(ls "$scratch")"
    case=""
}
refuses_output "the user's file" user.dat "the --join file '$scratch/user.dat'"
refuses_output "a hard link to the user's file" hard.dat "the --join file '$scratch/user.dat'"
refuses_output "a symbolic link to the user's file" symlink.dat "the --join file '$scratch/user.dat'"
refuses_output "the table" table.dat "the --table file '$scratch/table.dat'"
refuses_output "the list of names" commonest.dat "the --commonest file '$scratch/commonest.dat'"

# A symbolic link as --output is written through to the file it leads to,
# in that file's folder, which keeps its mode: a link into a published
# folder stays one, and what it leads to is updated.
mkdir "$scratch/pub"
printf 'old\n' >"$scratch/pub/joined.dat"
chmod 644 "$scratch/pub/joined.dat"
ln -s pub/joined.dat "$scratch/published.dat"
run 0 --table "$scratch/table.dat" --from 2027-05-02 --join "$scratch/user.dat" --output "$scratch/published.dat"
[ -L "$scratch/published.dat" ] || fail "the link given as --output was replaced"
grep -q '^0101Βασίλειος' "$scratch/pub/joined.dat" || fail "not written through the link: $(cat "$scratch/pub/joined.dat")"
[ "$(stat -c %a "$scratch/pub/joined.dat")" = 644 ] || fail "the file written lost its mode"
[ "$(ls -A "$scratch/pub")" = joined.dat ] || fail "in the published folder: $(ls -A "$scratch/pub")"

# Bytes of a table line or of a file name reach a message as text: control
# characters as their pictures, so that none steers the terminal and a NUL
# cuts neither the message nor its line end; a byte that is not UTF-8 as
# U+FFFD.
printf '\033]0;title\007+7 Θωμάς\n' >"$scratch/escape.dat"
printf '+7\000x Θωμάς\n' >"$scratch/nul.dat"
odd_name=$(printf 'x\033[31m\377.dat')
# shown NAME MESSAGE ARGS...
shown() {
    name=$1
    message=$2
    shift 2
    refused "$name" 3 "talvani-movable: $message" "$@"
    ! grep -q "$(printf '\033')" "$scratch/err" || fail "an escape sequence in a message: $(od -c "$scratch/err")"
}
shown "an escape sequence in a line" "$scratch/escape.dat:1: error: '␛]0;title␇+7' is not a number of days from -80 to +80" \
    --table "$scratch/escape.dat" 2025
shown "a NUL in a line" "$scratch/nul.dat:1: error: '+7␀x' is not a number of days from -80 to +80" \
    --table "$scratch/nul.dat" 2025
shown "an escape sequence and a byte not UTF-8 in a file name" \
    "$scratch/x␛[31m�.dat: error: cannot be read: No such file or directory" --table "$scratch/$odd_name" 2025
# A name that is not UTF-8 is still opened as it is.
cp "$table" "$scratch/$(printf 't\377.dat')"
run 0 --table "$scratch/$(printf 't\377.dat')" 2025
has_line out "0423Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)"
