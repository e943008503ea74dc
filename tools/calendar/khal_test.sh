#!/bin/sh
# talvani-calendar's file imported into a real calendar client, khal, in a
# scratch home and configuration: the name days it shows on fixed and
# movable days, a contact's day, 29 February in a leap and a common year,
# and a second import that updates the events rather than doubling them.
# Usage: khal_test.sh PROGRAM DATA_DIR
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "calendar.khal: $*" >&2; exit 1; }

mkdir -p "$scratch/usr/bin" "$scratch/usr/share/talvani" "$scratch/home/.config/talvani" "$scratch/vdir"
cp "$1" "$scratch/usr/bin/talvani-calendar"
for f in menoli.dat movable.dat names.dat latin.dat feasts.dat commonest.dat; do
    cp "$2/$f" "$scratch/usr/share/talvani/$f"
done
printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Κατερίνα Παπαδοπούλου\r\nN:Παπαδοπούλου;Κατερίνα;;;\r\nEND:VCARD\r\n' \
    >"$scratch/cards.vcf"
echo "$scratch/cards.vcf" >"$scratch/home/.config/talvani/contacts.conf"

cat >"$scratch/khal.conf" <<CONF
[calendars]
[[names]]
path = $scratch/vdir
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[default]
default_calendar = names
CONF

in_home() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$scratch/home" \
        XDG_DATA_HOME="$scratch/home/.local/share" LC_ALL=C.UTF-8 TZ=Europe/Athens "$@"
}
run_khal() { in_home khal -c "$scratch/khal.conf" "$@"; }
# Every event of the two years, one "DATE|TITLE" a line, in $scratch/listed.
list_all() {
    run_khal list --format '{start-date}|{title}' --day-format '' 2027-01-01 2028-12-31 >"$scratch/listed" 2>&1 ||
        fail "khal list: $(cat "$scratch/listed")"
}
titles_on() { grep "^$1|" "$scratch/listed" | cut -d'|' -f2-; }

in_home "$scratch/usr/bin/talvani-calendar" --from-year 2027 --years 2 --contacts --output "$scratch/namedays.ics" ||
    fail "talvani-calendar ended with $?"
run_khal import --batch -a names "$scratch/namedays.ics" >"$scratch/import" 2>&1 ||
    fail "khal import: $(cat "$scratch/import")"

# DATE, then + and the start of a title shown that day, or - and a name
# that must not be shown.
check_days() {
    list_all
    while IFS='|' read -r day sign text; do
        titles_on "$day" >"$scratch/titles"
        if [ "$sign" = + ]; then
            grep -q "^$text" "$scratch/titles" || fail "$day: no '$text' in: $(cat "$scratch/titles")"
        elif grep -q "$text" "$scratch/titles"; then
            fail "$day: '$text' shown: $(cat "$scratch/titles")"
        fi
    done <<DAYS
2027-11-25|+|Αικατερίνη, Κατερίνα
2028-11-25|+|Αικατερίνη, Κατερίνα
2027-11-25|+|Γιορτή: Κατερίνα Παπαδοπούλου
2027-05-02|+|Αναστάσιος, Αναστασία
2028-04-16|+|Αναστάσιος, Αναστασία
2027-05-03|+|Γεώργιος, Γεωργία, Γιώργος
2027-04-23|-|Γεώργιος
2028-04-23|+|Γεώργιος, Γεωργία, Γιώργος
2028-02-29|+|Κασσιανός
2027-02-28|-|Κασσιανός
2027-03-01|-|Κασσιανός
DAYS
}
check_days

# Easter 2027 falls on a day of fixed names: one event shows both.
[ "$(titles_on 2027-05-02 | grep -c .)" -eq 1 ] || fail "Easter 2027 not one event: $(titles_on 2027-05-02)"

# Imported again, from a file written later: the same events, updated.
count_before=$(grep -c . "$scratch/listed")
in_home "$scratch/usr/bin/talvani-calendar" --from-year 2027 --years 2 --contacts --output "$scratch/namedays.ics"
run_khal import --batch -a names "$scratch/namedays.ics" >"$scratch/import" 2>&1 ||
    fail "khal import again: $(cat "$scratch/import")"
check_days
[ "$(grep -c . "$scratch/listed")" -eq "$count_before" ] ||
    fail "$count_before events before, $(grep -c . "$scratch/listed") after a second import"
[ "$(titles_on 2027-05-02 | grep -c .)" -eq 1 ] || fail "Easter 2027 doubled: $(titles_on 2027-05-02)"
