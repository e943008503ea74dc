#!/bin/sh
# Checks the Debian package's control fields and contents; then installs
# it on this machine, runs every program from it, removes and purges it,
# and checks that none of its files is left behind.
# The installation needs root, a machine without talvani on it, and
# nothing for apt to bring in beside the package (scripts/install-deps
# installs what it depends on); without root or with talvani already
# installed it is skipped, so that the machine is left as it was found.
# Usage: deb.sh DEB APP_ID
set -eu
deb=$1
app_id=$2
tmp=$(mktemp -d)
installed=false
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    if $installed; then
        dpkg --purge talvani >/dev/null 2>&1 || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "deb: $*" >&2; exit 1; }
apt() {
    DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300 "$@" \
        >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log"; fail "apt-get $* failed"; }
}
skip() { echo "deb: $*; the package is not installed"; exit 77; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = talvani ] || fail "Package: $(field Package)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# Qt's xcb platform plugin: whichever package holds it on this system.
xcb=$(dpkg -S qt6/plugins/platforms/libqxcb.so | head -n 1 | cut -d: -f1)
depends=$(field Depends)
for p in libqt6widgets6 libc6 fonts-dejavu-core "$xcb"; do
    echo "$depends" | grep -Eq "(^|, )$p( |,|$)" || fail "Depends lacks $p: $depends"
done

dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's|/$||' >"$tmp/paths"
for f in bin/talvani bin/talvani-check bin/talvani-login bin/talvani-autostart \
         bin/talvani-movable share/talvani/movable.dat \
         bin/talvani-when bin/talvani-contacts share/man/man1/talvani-contacts.1.gz \
         bin/talvani-calendar share/man/man1/talvani-calendar.1.gz \
         share/talvani/latin.dat share/man/man1/talvani-when.1.gz \
         share/man/man1/talvani-movable.1.gz share/man/man5/talvani-movable.5.gz \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/talvani.svg share/icons/hicolor/16x16/apps/talvani.png \
         share/icons/hicolor/32x32/apps/talvani.png share/icons/hicolor/48x48/apps/talvani.png \
         share/icons/hicolor/64x64/apps/talvani.png share/icons/hicolor/128x128/apps/talvani.png \
         share/icons/hicolor/256x256/apps/talvani.png \
         share/man/man1/talvani.1.gz share/man/man1/talvani-check.1.gz \
         share/man/man1/talvani-login.1.gz share/man/man1/talvani-autostart.1.gz \
         share/doc/talvani/copyright share/doc/talvani/changelog.gz \
         share/talvani/menoli.dat share/talvani/talvani-autostart.desktop \
         share/talvani/names.dat share/talvani/feasts.dat share/talvani/commonest.dat \
         bin/talvani-search-provider share/man/man1/talvani-search-provider.1.gz \
         share/dbus-1/services/io.github.talvani.talvani.SearchProvider.service \
         share/gnome-shell/search-providers/io.github.talvani.talvani.search-provider.ini \
         share/krunner/dbusplugins/$app_id.desktop share/locale/el/LC_MESSAGES/talvani.mo; do
    grep -qx "/usr/$f" "$tmp/paths" || fail "package lacks /usr/$f"
done
! grep -v '^/usr' "$tmp/paths" || fail "files outside /usr"
! grep '^/usr/local' "$tmp/paths" || fail "files in /usr/local"
! dpkg-deb -c "$deb" | grep -v ' root/root ' || fail "files not owned by root"

# The pages that only point to talvani(1) find it compressed. (Unpacked
# here, as a system may be set to install no manual pages.)
dpkg-deb -x "$deb" "$tmp/unpacked"
# D-Bus starts the program where the package puts it, not where it was staged.
grep -qx 'Exec=/usr/bin/talvani-search-provider' \
    "$tmp/unpacked/usr/share/dbus-1/services/io.github.talvani.talvani.SearchProvider.service" ||
    fail "the D-Bus service file does not name /usr/bin/talvani-search-provider"
# So does the menu entry, with its action.
for line in 'TryExec=/usr/bin/talvani-login' 'Exec="/usr/bin/talvani-login"' 'Exec="/usr/bin/talvani-login" 0 x'; do
    grep -qxF "$line" "$tmp/unpacked/usr/share/applications/$app_id.desktop" || fail "the menu entry lacks $line"
done
for page in talvani-login talvani-autostart; do
    LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man -M "$tmp/unpacked/usr/share/man" "$page" 2>&1 |
        grep -q 'STARTING AT LOGIN' || fail "man $page does not show talvani(1)"
done

[ "$(id -u)" -eq 0 ] || skip "not root"
case $(dpkg-query -W -f='${Status}' talvani 2>/dev/null || true) in
"" | *not-installed) ;;
*) skip "talvani is already on this machine" ;;
esac
extra=$(apt-get install -s --no-install-recommends "$deb" | awk '/^Inst / && $2 != "talvani" { print $2 }')
[ -z "$extra" ] || fail "apt would also install $(echo $extra); scripts/install-deps should"

# Which of the package's paths (shared directories such as /usr/bin) are
# here already: after the purge, exactly those may be.
while read -r p; do
    [ ! -e "$p" ] || echo "$p"
done <"$tmp/paths" >"$tmp/before"
left() {
    while read -r p; do
        if [ -e "$p" ] || [ -L "$p" ]; then grep -qx "$p" "$tmp/before" || echo "$p"; fi
    done <"$tmp/paths"
}

installed=true
apt install --no-install-recommends "$deb"

# Every program, as a user would run it from the package (and not from a
# copy under /usr/local): the user's files in a scratch home, with no user
# manager to reach.
home=$tmp/home
mkdir -m 700 "$home" "$tmp/run"
as_user() {
    env -u DBUS_SESSION_BUS_ADDRESS -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME PATH=/usr/bin:/bin \
        HOME="$home" XDG_RUNTIME_DIR="$tmp/run" "$@" >"$tmp/out" 2>&1
}
run() {
    as_user "$@" || { cat "$tmp/out"; fail "$* failed"; }
}
run talvani-check --help
run talvani-check /usr/share/talvani/menoli.dat
run talvani-movable --help
run talvani-movable 2027
grep -q '^0503' "$tmp/out" || fail "the installed talvani-movable gave no St George in 2027"
run talvani-when --help
run talvani-when --from 2027-01-01 George
grep -q '^2027-05-03 ' "$tmp/out" || fail "the installed talvani-when gave no St George in 2027"
run talvani-calendar --help
run talvani-calendar --from-year 2027 --years 1
grep -q '^RECURRENCE-ID;VALUE=DATE:20270503' "$tmp/out" || fail "the installed talvani-calendar gave no St George in 2027"
run talvani-search-provider --help
run talvani-autostart on
grep -q "next graphical session" "$tmp/out" || fail "talvani-autostart on without a user manager said: $(cat "$tmp/out")"
units=$home/.config/systemd/user
# The units' Documentation= pages are looked up too, where this system
# installs manual pages.
man=yes
[ -e /usr/share/man/man1/talvani-autostart.1.gz ] || man=no
run systemd-analyze --user --man=$man verify "$units/talvani.timer" "$units/talvani.service"
[ ! -s "$tmp/out" ] || fail "systemd-analyze verify: $(cat "$tmp/out")"

Xvfb -displayfd 3 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
i=0
until [ -s "$tmp/display" ] || [ $i -ge 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
run env DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb timeout 30 talvani-login 300 x

run talvani-autostart off
[ ! -e "$units/talvani.service" ] || fail "talvani-autostart off left the service"

# Removed while still switched on, the entry and the units left in the
# user's home pass their checks, and the desktop and the user manager skip
# them rather than run a program that is gone.
run talvani-autostart on --calendar
entry=$home/.config/autostart/$app_id.desktop
apt remove talvani
[ -z "$(left)" ] || fail "left after apt-get remove: $(left)"
run systemd-analyze --user --man=no verify "$units/talvani.timer" "$units/talvani.service"
[ ! -s "$tmp/out" ] || fail "systemd-analyze verify after the removal: $(cat "$tmp/out")"
for unit in talvani.timer talvani.service; do
    ! as_user systemd-analyze --user condition --unit=$unit || fail "$unit is not skipped after the removal: $(cat "$tmp/out")"
done
run desktop-file-validate "$entry"
[ ! -s "$tmp/out" ] || fail "desktop-file-validate after the removal: $(cat "$tmp/out")"
! as_user gio launch "$entry" || fail "the autostart entry is taken after the removal: $(cat "$tmp/out")"
# The package has no configuration files, so that removing it already
# leaves nothing to purge, and apt, which knew it only from the file, no
# longer finds it; the purge is asked of dpkg.
dpkg --purge talvani >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log"; fail "dpkg --purge failed"; }
installed=false
case $(dpkg-query -W -f='${Status}' talvani 2>/dev/null || true) in
"" | *not-installed) ;;
*) fail "dpkg still knows talvani after the purge" ;;
esac
[ -z "$(left)" ] || fail "left after the purge: $(left)"
