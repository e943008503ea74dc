#!/bin/sh
# Builds the Debian package into a scratch folder and checks its name,
# control fields and contents.
# Usage: deb.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "deb: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$out/talvani_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = talvani ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# libqt6widgets6 and libc6 come from dpkg-shlibdeps, the others are declared.
for p in libqt6widgets6 libc6 fonts-dejavu-core qt6-qpa-plugins; do
    echo "$depends" | grep -Eq "(^|, )$p( |,|$)" || fail "Depends lacks $p: $depends"
done

dpkg-deb -c "$deb" >"$out/contents"
for f in bin/talvani bin/talvani-login bin/talvani-autostart \
         share/applications/talvani.desktop share/icons/hicolor/scalable/apps/talvani.svg \
         share/man/man1/talvani.1 share/man/man1/talvani-check.1 \
         share/talvani/menoli.dat share/talvani/talvani-autostart.desktop; do
    grep -q " \./usr/$f\$" "$out/contents" || fail "package lacks /usr/$f"
done
! grep -E ' \./(etc|usr/local)/' "$out/contents" || fail "files outside /usr"
! grep -v ' root/root ' "$out/contents" || fail "files not owned by root"
