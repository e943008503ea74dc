#!/bin/sh
# Runs talvani-when as a user would, installed with the shipped data and
# without a display: its lines in Greek and in English, names written in
# the ways people write them, names it does not know, bad arguments, the
# user's own files in place of the installed ones, and whole days beside
# the file the login start joins with talvani-movable.
# Usage: program_test.sh PROGRAM DATA_DIR MOVABLE_PROGRAM
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "when: $*" >&2; exit 1; }

mkdir -p "$scratch/usr/bin" "$scratch/usr/share/talvani" "$scratch/home"
cp "$1" "$scratch/usr/bin/talvani-when"
cp "$3" "$scratch/usr/bin/talvani-movable"
for f in menoli.dat movable.dat names.dat latin.dat commonest.dat; do
    cp "$2/$f" "$scratch/usr/share/talvani/$f"
done
program=$scratch/usr/bin/talvani-when
locale=el_GR.UTF-8
# The dates come in Greek from the program's own tables; the messages are
# checked in English, so no locale of the machine's is loaded for them.
export LOCPATH="$scratch/no-locales"

# run EXPECTED_STATUS ARGS...: the output in $scratch/out and $scratch/err.
run() {
    expected=$1
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u LANG -u LC_TIME HOME="$scratch/home" \
        LC_ALL=$locale "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq "$expected" ] ||
        fail "talvani-when $*: exit status $status, expected $expected: $(head -c 2000 "$scratch/err")"
}
has_line() { grep -qxF "$2" "$scratch/$1" || fail "no line '$2' in $1: $(head -c 2000 "$scratch/$1")"; }
no_messages() { [ ! -s "$scratch/err" ] || fail "messages: $(head -c 2000 "$scratch/err")"; }
in_date_order() { cut -c1-10 "$scratch/out" | sort -c || fail "lines out of date order: $(cat "$scratch/out")"; }

katerina='Αικατερίνη, Κατερίνα, Καίτη (Αγίας Αικατερίνης)'
george='Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)'

# In Greek and in English, one line a day.
run 0 --from 2027-01-01 katerina
has_line out "2027-11-25  Πέμπτη 25 Νοεμβρίου  $katerina"
[ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "more than Katerina's one day: $(cat "$scratch/out")"
no_messages
locale=C.UTF-8
run 0 --from 2027-01-01 katerina
has_line out "2027-11-25  Thursday 25 November  $katerina"
locale=el_GR.UTF-8
# LC_TIME alone, as Talvani reads it.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u LC_ALL HOME="$scratch/home" LANG=C.UTF-8 \
    LC_TIME=el_GR.UTF-8 "$program" --from 2027-01-01 katerina >"$scratch/out"
has_line out "2027-11-25  Πέμπτη 25 Νοεμβρίου  $katerina"

# The twelve months from the day given: St George on Easter Monday in
# 2027, Katerina in the next year's November from December on.
for name in Γιώργος ΓΙΩΡΓΟΣ Giorgos Yiorgos George; do
    run 0 --from 2027-01-01 "$name"
    has_line out "2027-05-03  Δευτέρα 3 Μαΐου  $george"
done
run 0 --from 2027-12-01 Κατερίνα
has_line out "2028-11-25  Σάββατο 25 Νοεμβρίου  $katerina"

# A name of several days, fixed and movable, in date order.
run 0 --from 2027-01-01 Fotini
has_line out "2027-05-30  Κυριακή 30 Μαΐου  Φωτεινή, Φωτεινός (Κυριακή της Σαμαρείτιδος)"
[ "$(wc -l <"$scratch/out")" -ge 3 ] || fail "Fotini on fewer than three days: $(cat "$scratch/out")"
in_date_order

# A name's day with the feasts of that day that stand on lines of their
# own, right after it; a day without such a line has nothing after it.
# name|the line of the name's day|the line after it
while IFS='|' read -r name line after; do
    run 0 --from 2027-01-01 "$name"
    [ "$(grep -A1 -xF "$line" "$scratch/out" | sed -n 2p)" = "$after" ] ||
        fail "$name: no '$line' followed by '$after': $(cat "$scratch/out")"
done <<EOF
Χρήστος|2027-12-25  Σάββατο 25 Δεκεμβρίου  Χρήστος, Χριστίνα, Εμμανουήλ, Μανώλης|2027-12-25  Σάββατο 25 Δεκεμβρίου  (Χριστούγεννα)
Λευτέρης|2027-12-15  Τετάρτη 15 Δεκεμβρίου  Ελευθέριος, Ελευθερία, Λευτέρης|2027-12-15  Τετάρτη 15 Δεκεμβρίου  (Αγίου Ελευθερίου)
Βασίλης|2027-01-01  Παρασκευή 1 Ιανουαρίου  $(grep '^0101Βασίλειος' "$2/menoli.dat" | cut -c5-)|2027-01-01  Παρασκευή 1 Ιανουαρίου  (Περιτομή του Κυρίου)
Λάμπρος|2027-05-02  Κυριακή 2 Μαΐου  Λάμπρος, Λαμπρινή, Πασχάλης, Πασχαλιά|2027-05-02  Κυριακή 2 Μαΐου  (Κυριακή του Πάσχα)
George|2027-05-03  Δευτέρα 3 Μαΐου  $george|2027-05-03  Δευτέρα 3 Μαΐου  (Δευτέρα του Πάσχα)
Κατερίνα|2027-11-25  Πέμπτη 25 Νοεμβρίου  $katerina|
EOF

# Several names: each name's lines under the name as given, in the order
# given; a name it does not know is said on standard error, with status
# 1, and has no heading.
run 1 --from 2027-01-01 katerina Kevin George
has_line err "talvani-when: no name day known for 'Kevin'"
printf '%s\n' "katerina:" "2027-11-25  Πέμπτη 25 Νοεμβρίου  $katerina" "" "George:" \
    "2027-05-03  Δευτέρα 3 Μαΐου  $george" "2027-05-03  Δευτέρα 3 Μαΐου  (Δευτέρα του Πάσχα)" \
    "2027-11-03  Τετάρτη 3 Νοεμβρίου  $(grep '^1103Γεώργιος' "$2/menoli.dat" | cut -c5-)" >"$scratch/expected"
cmp -s "$scratch/out" "$scratch/expected" ||
    fail "the names found are not printed under their names in their order: $(cat "$scratch/out")"
run 1 --from 2027-01-01 Γεωργίου
grep -q "^talvani-when: no name day known for 'Γεωργίου'; did you mean .*Γεώργιος" "$scratch/err" ||
    fail "no suggestion for a genitive: $(cat "$scratch/err")"
[ ! -s "$scratch/out" ] || fail "a genitive surname matched: $(cat "$scratch/out")"
run 1 --from 2027-01-01 ""
has_line err "talvani-when: an empty name has no name day"
run 1 --from 2027-01-01 "$(printf '\242\355\355\341')"
has_line err "talvani-when: '\\xA2\\xED\\xED\\xE1' is not UTF-8 text; give names in UTF-8"
long=$(printf '%10000s' '' | tr ' ' 'a')
run 1 --from 2027-01-01 "$long"
has_line err "talvani-when: no name day known for 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…'"

# Double given names: the days of each name, each name's in turn, a
# day's feast once after its names; a surname after a name, or a word
# that is no name, brings no day.
# name|status|the dates of the names' lines
while IFS='|' read -r name status dates; do
    run "$status" --from 2027-01-01 "$name"
    [ "$(grep -v '^.\{10\}  [^(]*  (' "$scratch/out" | cut -c1-10 | tr '\n' ' ')" = "$dates" ] ||
        fail "$name: dates '$(cut -c1-10 "$scratch/out" | tr '\n' ' ')', expected '$dates'"
done <<'EOF'
Μαρία-Ελένη|0|2027-04-01 2027-08-15 2027-09-08 2027-11-21 2027-05-21 
Maria Eleni|0|2027-04-01 2027-08-15 2027-09-08 2027-11-21 2027-05-21 
Μαρία – Ελένη|0|2027-04-01 2027-08-15 2027-09-08 2027-11-21 2027-05-21 
Άννα-Μαρία|0|2027-07-25 2027-09-09 2027-12-09 2027-04-01 2027-08-15 2027-09-08 2027-11-21 
Γεώργιος-Ιωάννης|0|2027-05-03 2027-11-03 2027-01-07 2027-03-30 2027-05-27 2027-11-12 
Ελένη-Κωνσταντίνα|0|2027-05-21 2027-05-21 
Μαρία Παπαδοπούλου|1|
Maria Georgiou|1|
Kevin-Maria|1|
EOF
run 0 --from 2027-01-01 Ελένη-Κωνσταντίνα
[ "$(grep -c '  (Αγίων Κωνσταντίνου και Ελένης)$' "$scratch/out")" -eq 1 ] &&
    tail -n 1 "$scratch/out" | grep -q '  (Αγίων Κωνσταντίνου και Ελένης)$' ||
    fail "the feast of 21 May not once after both names: $(cat "$scratch/out")"
run 0 --from 2027-01-01 Άννα-Μαρία
has_line out "2027-07-25  Κυριακή 25 Ιουλίου  Άννα, Αννούλα (Κοίμηση της Αγίας Άννης)"
has_line out "2027-08-15  Κυριακή 15 Αυγούστου  Μαρία, Μαίρη, Μάριος, Δέσποινα"
run 1 --from 2027-01-01 "Μαρία Παπαδοπούλου"
has_line err "talvani-when: no name day known for 'Μαρία Παπαδοπούλου'"

# Names as people type them: everyday forms, and Greek letters typed by
# how they look (η as h, θ as 8, ξ as 3, υ as u).
athanasios=$(grep '^0118Αθανάσιος' "$2/menoli.dat" | cut -c5-)
for name in Σούλα Σάκης 8anasis thanashs; do
    run 0 --from 2027-01-01 "$name"
    has_line out "2027-01-18  Δευτέρα 18 Ιανουαρίου  $athanasios"
    no_messages
done
for name in dhmhtrhs DHMHTRHS; do
    run 0 --from 2027-01-01 "$name"
    has_line out "2027-10-26  Τρίτη 26 Οκτωβρίου  $(grep '^1026Δημήτριος' "$2/menoli.dat" | cut -c5-)"
done

# A form of several names: said on standard error, then the days of each
# name in turn, the commoner name first; a day found is done.
run 0 --from 2027-01-01 Γιούλα
has_line err "talvani-when: 'Γιούλα' may stand for Παναγιώτα or Ιουλία; the days of each follow in that order"
has_line out "2027-08-15  Κυριακή 15 Αυγούστου  $(grep '^0815Παναγιώτης' "$2/menoli.dat" | cut -c5-)"
[ "$(head -n 1 "$scratch/out" | cut -c1-10)" = 2027-08-15 ] || fail "Παναγιώτα's day not first: $(cat "$scratch/out")"
grep -q '^2027-05-18 .*Ιουλία' "$scratch/out" || fail "no day of Ιουλία: $(cat "$scratch/out")"
# Found beside a name not found: the days printed, status 1.
run 1 --from 2027-01-01 Γιούλα Kevin
grep -q '^2027-08-15 ' "$scratch/out" || fail "the shared form's days are lost: $(cat "$scratch/out")"
has_line err "talvani-when: no name day known for 'Kevin'"

# A hint puts first what the name starts, the commoner names first.
run 1 --from 2027-01-01 Chris
grep -q "^talvani-when: no name day known for 'Chris'; did you mean Χρήστος, Χριστίνα" "$scratch/err" ||
    fail "Chris is not offered Χρήστος and Χριστίνα first: $(cat "$scratch/err")"

# Bad arguments: a message and the hint to --help, status 2, nothing printed.
for args in "--from 2027-02-30 katerina" "--from katerina" "--to katerina" ""; do
    # shellcheck disable=SC2086
    run 2 $args
    grep -q '^talvani-when: ' "$scratch/err" || fail "no message for '$args'"
    has_line err "Try 'talvani-when --help' for more information."
    [ ! -s "$scratch/out" ] || fail "lines printed for '$args'"
done
run 0 --help
grep -q '^Usage: talvani-when ' "$scratch/out" || fail "--help prints no usage line"

# A whole day: every line of it, movable ones too, in the order of the
# file the login start joins (talvani-movable --join), each in the shape
# of a name's line. Rows: day, a text of the day's first line, a line
# that must be among the others.
join_day() {
    env -u XDG_DATA_HOME HOME="$scratch/home" "$scratch/usr/bin/talvani-movable" --from "$1" \
        --join "$scratch/usr/share/talvani/menoli.dat" --output "$scratch/joined" ||
        fail "talvani-movable --join from $1 failed"
    grep "^$(echo "$1" | cut -c6-7)$(echo "$1" | cut -c9-10)" "$scratch/joined" | cut -c5- >"$scratch/expected"
}
while IFS='|' read -r day first other; do
    run 0 --day "$day"
    no_messages
    join_day "$day"
    cut -d' ' -f7- "$scratch/out" >"$scratch/texts"
    cmp -s "$scratch/texts" "$scratch/expected" ||
        fail "--day $day is not the joined file's day: $(cat "$scratch/out") / $(cat "$scratch/expected")"
    [ "$(cut -c1-12 "$scratch/out" | sort -u)" = "$day  " ] || fail "--day $day: a line of another day: $(cat "$scratch/out")"
    head -n 1 "$scratch/texts" | grep -qF "$first" || fail "--day $day does not start with $first: $(cat "$scratch/out")"
    grep -qxF "$other" "$scratch/texts" || fail "--day $day has no line '$other': $(cat "$scratch/out")"
done <<'DAYS'
2027-01-01|Βασίλειος|(Περιτομή του Κυρίου)
2027-10-26|Δημήτριος|(Αγίου Δημητρίου του Μυροβλύτου)
2027-11-08|Άγγελος|(Σύναξη των Αρχαγγέλων Μιχαήλ και Γαβριήλ)
2027-05-02|Αναστάσιος|(Κυριακή του Πάσχα)
2028-04-16|Αναστάσιος|(Κυριακή του Πάσχα)
2027-04-23|(Αγίου Γεωργίου: φέτος 3 Μαΐου)|(Αγίου Γεωργίου: φέτος 3 Μαΐου)
2027-04-25|Βάιος|(Αποστόλου Μάρκου: φέτος 4 Μαΐου)
2026-04-23|Γεώργιος|Γεώργιος, Γεωργία, Γιώργος (Αγίου Γεωργίου)
2026-04-25|Μάρκος|Μάρκος (Αποστόλου Μάρκου)
DAYS
# A fixed feast is told where it went only in a year that moves it.
for day in 2026-04-23 2026-04-25; do
    run 0 --day "$day"
    ! grep -q 'φέτος' "$scratch/out" || fail "--day $day tells of a move: $(cat "$scratch/out")"
done
run 0 --day 2027-05-02
cp "$scratch/out" "$scratch/easter"
grep -qxF "2027-05-02  Κυριακή 2 Μαΐου  Ματρώνα (Οσίας Ματρώνης)" "$scratch/easter" ||
    fail "Easter without its fixed lines: $(cat "$scratch/easter")"
# The day is today by default, or the day of --from, as for names.
faketime '2027-05-02 12:00:00' env -u XDG_DATA_HOME HOME="$scratch/home" LC_ALL=$locale "$program" --day \
    >"$scratch/out" || fail "--day under faketime failed"
cmp -s "$scratch/out" "$scratch/easter" || fail "--day today is not 2 May 2027: $(cat "$scratch/out")"
run 0 --from 2027-05-02 --day
cmp -s "$scratch/out" "$scratch/easter" || fail "--from 2027-05-02 --day is not 2 May 2027: $(cat "$scratch/out")"
# Refused, not guessed: names or contacts beside the day.
for args in "--day katerina" "--day 2027-05-02 katerina" "--day --contacts" "--from 2027-05-02 --day 2027-05-03"; do
    # shellcheck disable=SC2086
    run 2 $args
    has_line err "Try 'talvani-when --help' for more information."
    [ ! -s "$scratch/out" ] || fail "lines printed for '$args'"
done
# Without the list of the commonest names the day is still printed whole,
# as the login start still joins it, and said to be in part.
mv "$scratch/usr/share/talvani/commonest.dat" "$scratch/commonest.dat"
run 1 --day 2027-05-02
has_line err "talvani-when: $scratch/usr/share/talvani/commonest.dat: error: cannot be read: No such file or directory"
[ "$(wc -l <"$scratch/out")" -eq "$(wc -l <"$scratch/easter")" ] || fail "a day cut short without the list"
# and a name is still found.
run 1 --from 2027-01-01 katerina
has_line err "talvani-when: $scratch/usr/share/talvani/commonest.dat: error: cannot be read: No such file or directory"
grep -qF "$katerina" "$scratch/out" || fail "no name found without the list: $(cat "$scratch/out")"
mv "$scratch/commonest.dat" "$scratch/usr/share/talvani/commonest.dat"

# The user's own files: a names table that adds a form, a name-day file in
# place of the installed one, and a broken movable table that gives way.
user=$scratch/home/.local/share/talvani
mkdir -p "$user"
printf 'Κούλα\tΠαρασκευή\n' >"$user/names.dat"
run 0 --from 2027-01-01 Κούλα
has_line out "2027-07-26  Δευτέρα 26 Ιουλίου  $(grep '^0726Παρασκευή' "$2/menoli.dat" | cut -c5-)"
printf '0229Κασσιανός\n' >"$user/menoli.dat"
run 1 --from 2028-03-01 Kassianos
has_line err "talvani-when: 'Kassianos' (Κασσιανός) has no name day in the twelve months from 2028-03-01"
run 0 --from 2027-03-01 Kassianos
has_line out "2028-02-29  Τρίτη 29 Φεβρουαρίου  Κασσιανός"
run 1 --day 2027-06-09
has_line err "talvani-when: no names and no feasts on 2027-06-09"
[ ! -s "$scratch/out" ] || fail "lines printed for an empty day: $(cat "$scratch/out")"
printf '+7x Θωμάς\n' >"$user/movable.dat"
run 0 --from 2027-01-01 Thomas
has_line out "2027-05-09  Κυριακή 9 Μαΐου  Θωμάς, Θωμαΐς (Κυριακή του Θωμά)"
has_line err "talvani-when: $user/movable.dat:1: error: '+7x' is not a number of days from -80 to +80"
has_line err "talvani-when: $user/movable.dat: note: $scratch/usr/share/talvani/movable.dat is read in its place"
rm -r "$user"

# Terminal controls in the user's lines and contacts are shown, never sent.
no_escape() { ! grep -q "$(printf '\033')" "$scratch/out" "$scratch/err" || fail "a raw ESC in the output of $1"; }
mkdir -p "$user"
printf '1206Νικόλαος, \033]0;owned\007 (\033[2J)\n' >"$user/menoli.dat"
run 0 --from 2027-01-01 Νικόλαος
has_line out "2027-12-06  Δευτέρα 6 Δεκεμβρίου  Νικόλαος, ␛]0;owned␇ (␛[2J)"
no_escape "a name"
rm -r "$user"

# The user's contacts, read from the sources list: the calendar names
# found and the next day of them all, or the miss, which a form of the
# user's own names.dat then fixes.
mkdir -p "$scratch/home/.config/talvani"
echo "$scratch/cards.vcf" >"$scratch/home/.config/talvani/contacts.conf"
printf 'BEGIN:VCARD\nFN:Γιώργος Π.\nN:Π.;Γιώργος;;;\nEND:VCARD\nBEGIN:VCARD\nFN:Alex B.\nN:B.;Alex;;;\nEND:VCARD\n' >"$scratch/cards.vcf"
printf 'BEGIN:VCARD\nFN:Kevin S.\nN:S.;Kevin;;;\nEND:VCARD\n' >>"$scratch/cards.vcf"
run 1 --from 2027-01-01 --contacts
has_line out "Γιώργος Π. (Γιώργος): Γεώργιος, next 2027-05-03"
has_line out "Alex B. (Alex): Αλεξάνδρα or Αλέξανδρος, next 2027-08-30"
has_line out "Kevin S. (Kevin): no name day found"
printf 'BEGIN:VCARD\nFN:Μαρία Π.\nN:Π.;Μαρία-Ελένη;;;\nEND:VCARD\n' >>"$scratch/cards.vcf"
run 1 --from 2027-01-01 --contacts
has_line out "Μαρία Π. (Μαρία-Ελένη): Μαρία, next 2027-04-01"
has_line out "Μαρία Π. (Μαρία-Ελένη): Ελένη, next 2027-05-21"
mkdir -p "$user"
printf 'Kevin\tΚήρυκος\n' >"$user/names.dat"
run 0 --from 2027-01-01 --contacts
has_line out "Kevin S. (Kevin): Κήρυκος, next 2027-07-15"
printf 'BEGIN:VCARD\nFN:\033]0;x\007Kevin\nN:;Kevin\033[2J;;;\nEND:VCARD\n' >"$scratch/cards.vcf"
run 1 --from 2027-01-01 --contacts
no_escape "--contacts"
rm -r "$user" "$scratch/home/.config"

# Installed data that cannot be read: status 3.
rm "$scratch/usr/share/talvani/latin.dat"
run 3 --from 2027-01-01 katerina
has_line err "talvani-when: $scratch/usr/share/talvani/latin.dat: error: cannot be read: No such file or directory"
