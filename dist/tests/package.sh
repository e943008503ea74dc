#!/bin/sh
# Builds the Debian package into OUT_DIR, under the name Debian gives it,
# and links it as OUT_DIR/talvani.deb for the tests that read it.
# Usage: package.sh BUILD_DIR VERSION OUT_DIR
set -eu
build=$1
version=$2
out=$3
fail() { echo "package: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack failed"; }
name=talvani_${version}_$(dpkg --print-architecture).deb
[ -f "$out/$name" ] || fail "no $name; made: $(ls "$out")"
ln -s "$name" "$out/talvani.deb"
