#!/bin/sh
# Runs talvani-calendar as a user would, installed with the shipped data:
# help and bad arguments, the file written whole or not at all, through a
# link to what it leads to, never over a file it reads, never past the
# most events, a user's file that cannot be used, installed data that
# cannot be read.
# Usage: program_test.sh PROGRAM DATA_DIR
set -eu
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
fail() { echo "calendar.program: $*" >&2; exit 1; }

mkdir -p "$scratch/usr/bin" "$scratch/usr/share/talvani" "$scratch/home"
cp "$1" "$scratch/usr/bin/talvani-calendar"
for f in menoli.dat movable.dat names.dat latin.dat feasts.dat commonest.dat; do
    cp "$2/$f" "$scratch/usr/share/talvani/$f"
done
program=$scratch/usr/bin/talvani-calendar
installed=$scratch/usr/share/talvani
user=$scratch/home/.local/share/talvani

# run EXPECTED_STATUS ARGS...: the output in $scratch/out and $scratch/err.
run() {
    expected=$1
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$scratch/home" LC_ALL=C.UTF-8 \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq "$expected" ] ||
        fail "talvani-calendar $*: exit status $status, expected $expected: $(head -c 2000 "$scratch/err")"
}
has_line() { grep -qxF "$2" "$scratch/$1" || fail "no line '$2' in $1: $(head -c 2000 "$scratch/$1")"; }
no_messages() { [ ! -s "$scratch/err" ] || fail "messages: $(head -c 2000 "$scratch/err")"; }
# The file without its time stamps, which change from run to run.
unstamped() { grep -v '^DTSTAMP:' "$1"; }
# The output folder holds only what it should: no temporary file beside them.
only_in_output_folder() {
    [ "$(ls -A "$scratch/out.d" | tr '\n' ' ')" = "$* " ] || fail "in the output folder: $(ls -A "$scratch/out.d")"
}

# Help on standard output; bad arguments: a message, the hint to --help, status 2.
run 0 --help
grep -q '^Usage: talvani-calendar' "$scratch/out" || fail "no usage: $(cat "$scratch/out")"
# The usage keeps its line ends; none is shown as a picture of one.
grep -q '^  (writes the name days' "$scratch/out" || fail "the usage is not on its own lines: $(cat "$scratch/out")"
while IFS='|' read -r message arguments; do
    # shellcheck disable=SC2086  # the table's arguments are split at blanks
    run 2 $arguments
    has_line err "talvani-calendar: $message"
    has_line err "Try 'talvani-calendar --help' for more information."
    [ ! -s "$scratch/out" ] || fail "$arguments: output written"
done <<ARGUMENTS
unknown option '--year'|--year 2
'0' is not a number of years from 1 to 100|--years 0
'1066' is not a year from 1583 to 4099|--from-year 1066
option '--output' needs a value|--output
'--remind' goes with --contacts|--remind 19:00
'19h' is not a time HH:MM or none|--contacts --remind 19h
unexpected argument 'names.ics'|names.ics
ARGUMENTS

# To standard output, or whole to a file, the same.
run 0 --from-year 2027 --years 2
no_messages
head -n1 "$scratch/out" | grep -q '^BEGIN:VCALENDAR' || fail "no calendar: $(head -c 300 "$scratch/out")"
mv "$scratch/out" "$scratch/stdout.ics"
mkdir "$scratch/out.d"
run 0 --from-year 2027 --years 2 --output "$scratch/out.d/namedays.ics"
no_messages
[ ! -s "$scratch/out" ] || fail "--output also wrote to standard output"
unstamped "$scratch/stdout.ics" >"$scratch/a"
unstamped "$scratch/out.d/namedays.ics" >"$scratch/b"
cmp -s "$scratch/a" "$scratch/b" || fail "--output differs from standard output"
# Written again over the old one.
run 0 --from-year 2028 --years 1 --output "$scratch/out.d/namedays.ics"
grep -q '^RECURRENCE-ID;VALUE=DATE:20280416' "$scratch/out.d/namedays.ics" || fail "not rewritten for 2028"
only_in_output_folder namedays.ics

# A file that cannot be written: status 3, nothing left behind, nothing else touched.
run 3 --output "$scratch/no such folder/namedays.ics"
grep -q "no such folder/namedays.ics: error: cannot be written" "$scratch/err" || fail "$(cat "$scratch/err")"
mkdir "$scratch/out.d/folder"
run 3 --output "$scratch/out.d/folder"
[ -z "$(ls "$scratch/out.d/folder")" ] || fail "something written into a folder given as the file"
chmod a-w "$scratch/out.d"
if [ "$(id -u)" -ne 0 ]; then
    run 3 --output "$scratch/out.d/namedays.ics"
    grep -q '^RECURRENCE-ID;VALUE=DATE:20280416' "$scratch/out.d/namedays.ics" || fail "the old file was touched"
fi
chmod u+w "$scratch/out.d"
only_in_output_folder folder namedays.ics

# Never over a file it reads, under any name.
mkdir -p "$user"
cp "$2/menoli.dat" "$user/menoli.dat"
ln -s "$user/menoli.dat" "$scratch/link.ics"
for output in "$user/menoli.dat" "$scratch/link.ics" "$installed/feasts.dat"; do
    run 2 --output "$output"
    grep -q "^talvani-calendar: --output '$output' is .*, which is only read" "$scratch/err" ||
        fail "$output: $(cat "$scratch/err")"
done
cmp -s "$user/menoli.dat" "$2/menoli.dat" || fail "the user's menoli.dat was changed"
rm "$scratch/link.ics"
# Nor over a vCard found inside a folder the list of contacts names.
mkdir -p "$scratch/home/.config/talvani" "$scratch/cards/phone"
echo "$scratch/cards" >"$scratch/home/.config/talvani/contacts.conf"
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Κατερίνα Π.\r\nN:Π.;Κατερίνα;;;\r\nEND:VCARD\r\n' \
    >"$scratch/cards/phone/katerina.vcf"
cp "$scratch/cards/phone/katerina.vcf" "$scratch/katerina.vcf"
run 2 --contacts --output "$scratch/cards/phone/katerina.vcf"
has_line err "talvani-calendar: --output '$scratch/cards/phone/katerina.vcf' is a file of your contacts '$scratch/cards/phone/katerina.vcf', which is only read"
cmp -s "$scratch/cards/phone/katerina.vcf" "$scratch/katerina.vcf" || fail "a vCard of a listed folder was changed"

# More events than a calendar holds: a message, the hint, status 2, and
# the file there before untouched. 1,100 contacts with a name day at
# Easter make an event each a year over 100 years.
i=0
while [ $i -lt 1100 ]; do
    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Τάσος %d\r\nN:%d;Τάσος;;;\r\nEND:VCARD\r\n' $i $i
    i=$((i + 1))
done >"$scratch/cards/many.vcf"
cp "$scratch/out.d/namedays.ics" "$scratch/before.ics"
run 2 --contacts --years 100 --output "$scratch/out.d/namedays.ics"
has_line err "talvani-calendar: more than 100000 events, the most a calendar holds: ask for fewer --years"
has_line err "Try 'talvani-calendar --help' for more information."
cmp -s "$scratch/out.d/namedays.ics" "$scratch/before.ics" || fail "the file there was touched"
only_in_output_folder folder namedays.ics
rm -r "$scratch/cards" "$scratch/home/.config/talvani/contacts.conf"

# A symbolic link as --output is written through to the file it leads to,
# in that file's folder, which keeps its mode: a link into a published
# folder stays one, and what it leads to is updated.
mkdir "$scratch/pub"
printf 'old\n' >"$scratch/pub/namedays.ics"
chmod 644 "$scratch/pub/namedays.ics"
ln -s ../pub/namedays.ics "$scratch/out.d/published.ics"
run 0 --from-year 2027 --years 1 --output "$scratch/out.d/published.ics"
[ -L "$scratch/out.d/published.ics" ] || fail "the link given as --output was replaced"
grep -q '^BEGIN:VCALENDAR' "$scratch/pub/namedays.ics" || fail "not written through the link"
[ "$(stat -c %a "$scratch/pub/namedays.ics")" = 644 ] || fail "the file written lost its mode"
[ "$(ls -A "$scratch/pub")" = namedays.ics ] || fail "in the published folder: $(ls -A "$scratch/pub")"
rm "$scratch/out.d/published.ics"
only_in_output_folder folder namedays.ics

# The user's own files first; one that cannot be used gives way to the
# installed one, with a word of it.
printf '0115Δοκιμή (Δοκιμής)\n' >>"$user/menoli.dat"
printf '+7x Κάποιος\n' >"$user/movable.dat"
run 0 --from-year 2027 --years 1
grep -q '^UID:nameday-0115@' "$scratch/out" || fail "the user's own line is not read"
has_line err "talvani-calendar: $user/movable.dat:1: error: '+7x' is not a number of days from -80 to +80"
has_line err "talvani-calendar: $user/movable.dat: note: $installed/movable.dat is read in its place"
grep -q '^UID:nameday-2027-05-02@' "$scratch/out" && fail "Easter 2027 as a day of its own, not on St Matrona's"
grep -q '^RECURRENCE-ID;VALUE=DATE:20270502' "$scratch/out" || fail "the installed table was not read in its place"
rm -r "$user"

# Installed data that cannot be read: status 3, no file.
rm "$scratch/usr/share/talvani/feasts.dat"
run 3 --from-year 2027 --output "$scratch/out.d/new.ics"
has_line err "talvani-calendar: $installed/feasts.dat: error: cannot be read: No such file or directory"
only_in_output_folder folder namedays.ics
