#!/bin/sh
# Installs into a scratch root and checks that every file lands in place
# and that nothing is installed to start for every user.
# Usage: install.sh BUILD_DIR SAMPLE_FILE APP_ID
set -eu
build=$1
sample=$2
app_id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

for f in talvani talvani-login talvani-autostart talvani-movable talvani-when talvani-contacts \
         talvani-calendar talvani-search-provider; do
    [ -f "$usr/bin/$f" ] && [ -x "$usr/bin/$f" ] || fail "bin/$f missing or not executable"
done
for f in applications/$app_id.desktop metainfo/$app_id.metainfo.xml \
         icons/hicolor/scalable/apps/talvani.svg \
         man/man1/talvani.1 man/man1/talvani-check.1 \
         man/man1/talvani-login.1 man/man1/talvani-autostart.1 \
         man/man1/talvani-movable.1 man/man5/talvani-movable.5 man/man1/talvani-when.1 man/man1/talvani-contacts.1 \
         man/man1/talvani-calendar.1 \
         man/man1/talvani-search-provider.1 \
         dbus-1/services/io.github.talvani.talvani.SearchProvider.service \
         gnome-shell/search-providers/io.github.talvani.talvani.search-provider.ini \
         krunner/dbusplugins/$app_id.desktop \
         talvani/talvani-autostart.desktop talvani/movable.dat \
         talvani/names.dat talvani/latin.dat talvani/feasts.dat talvani/commonest.dat \
         doc/talvani/copyright doc/talvani/changelog locale/el/LC_MESSAGES/talvani.mo; do
    [ -s "$usr/share/$f" ] || fail "share/$f missing or empty"
done
cmp "$sample" "$usr/share/talvani/menoli.dat" || fail "sample name-day file differs from $sample"
xmllint --noout "$usr/share/icons/hicolor/scalable/apps/talvani.svg" || fail "icon is not well-formed"
# PNG icons beside it, each of the size its folder names, for desktops
# that load no SVG.
for size in 16 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/talvani.png
    [ -s "$icon" ] || fail "no ${size}x$size icon"
    found=$(python3 -c 'import struct, sys
head = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else "no PNG")' "$icon")
    [ "$found" = "${size}x$size" ] || fail "the ${size}x$size icon is $found"
done

# The installed program finds the installed table by itself.
"$usr/bin/talvani-movable" 2027 | grep -q '^0503' || fail "talvani-movable does not read share/talvani/movable.dat"
HOME=$root XDG_DATA_HOME= "$usr/bin/talvani-when" --from 2027-01-01 George | grep -q '^2027-05-03 ' ||
    fail "talvani-when does not read the data in share/talvani"
HOME=$root XDG_DATA_HOME= "$usr/bin/talvani-calendar" --from-year 2027 --years 1 |
    grep -q '^RECURRENCE-ID;VALUE=DATE:20270503' || fail "talvani-calendar does not read the data in share/talvani"

# D-Bus starts the installed program, wherever DESTDIR put it.
grep -qx 'Exec=/usr/bin/talvani-search-provider' "$usr/share/dbus-1/services/io.github.talvani.talvani.SearchProvider.service" ||
    fail "the D-Bus service file does not name /usr/bin/talvani-search-provider"

# The menu entry runs the installed talvani-login, whatever PATH holds,
# and is skipped without it; its action keeps the notice open.
for line in 'TryExec=/usr/bin/talvani-login' 'Exec="/usr/bin/talvani-login"' 'Exec="/usr/bin/talvani-login" 0 x'; do
    grep -qxF "$line" "$usr/share/applications/$app_id.desktop" || fail "the menu entry lacks $line"
done

outside=$(find "$root" ! -type d ! -path "$usr/*")
[ -z "$outside" ] || fail "installed outside the prefix: $outside"

# The pages of talvani-login and talvani-autostart lead to talvani(1)
# through man's own lookup.
for f in talvani-login talvani-autostart; do
    LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man -M "$usr/share/man" "$f" 2>&1 |
        grep -q 'STARTING AT LOGIN' || fail "man $f does not show talvani(1)"
done
