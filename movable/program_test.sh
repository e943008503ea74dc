#!/bin/sh
# Runs talvani-movable as a user would: its lines for a year, its exit
# status and messages on a broken table and on bad years.
# Usage: program_test.sh PROGRAM SHIPPED_TABLE
set -eu
program=$1
table=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "movable: $*" >&2; exit 1; }

# run EXPECTED_STATUS ARGS...: the output in $scratch/out and $scratch/err.
run() {
    expected=$1
    shift
    status=0
    "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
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
run 1 --table "$scratch/bad.dat" 2025
has_line err "$scratch/bad.dat:4: error: '+7x' is not a number of days from -80 to +80"
[ ! -s "$scratch/out" ] || fail "lines printed from a broken table"
run 1 --table "$scratch/missing.dat" 2025
has_line err "$scratch/missing.dat: error: cannot be read: No such file or directory"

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
[ "$(head -n 1 "$scratch/joined.dat")" = "0502mine.dat, γραμμή 2: λάθος" ] ||
    fail "the joined file does not start with the fault: $(head -n 3 "$scratch/joined.dat")"
has_line err "$scratch/mine.dat:2: error: '+7x' is not a number of days from -80 to +80"
grep -q "the installed table .* is used in its place" "$scratch/err" || fail "no word of the stand-in: $(cat "$scratch/err")"
# St George on Easter Monday leads the day, the day's feast follows the names.
[ "$(grep '^0503' "$scratch/joined.dat" | cut -c1-30)" = "$(printf '0503Γεώργιος, Γεωργία, Γιώργος\n0503Τιμόθεος, Μαύρα\n0503(Δευτέρα του Πάσχα)\n0503(Μνήμη)' | cut -c1-30)" ] ||
    fail "Easter Monday in the wrong order: $(grep '^0503' "$scratch/joined.dat")"
rm "$scratch/joined.dat"
join_from_easter 0 --table "$scratch/missing.dat" --fallback
[ "$(head -n 1 "$scratch/joined.dat")" = "0502missing.dat: δεν διαβάζεται" ] ||
    fail "the joined file does not say the table is missing: $(head -n 1 "$scratch/joined.dat")"
rm "$scratch/joined.dat"
join_from_easter 1 --table "$scratch/mine.dat"
[ ! -e "$scratch/joined.dat" ] || fail "a joined file written from a broken table without --fallback"
program=$shipped

# Bad years: a usage message, status 2.
for year in 1582 abc 20250 -1; do
    run 2 --table "$table" "$year"
    has_line err "talvani-movable: '$year' is not a year from 1583 to 4099"
    grep -q '^Usage: talvani-movable ' "$scratch/err" || fail "no usage line for '$year'"
done
run 0 --help
grep -q '^Usage: talvani-movable ' "$scratch/out" || fail "--help prints no usage line"
