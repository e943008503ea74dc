#!/bin/sh
# The AppStream metadata, alone and installed beside the desktop entry and
# icon it names, passes appstreamcli with nothing above a pedantic hint.
# Usage: appstream.sh BUILD_DIR APP_ID
set -eu
build=$1
app_id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
appstreamcli validate --no-net --strict --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate-tree --no-net --strict --pedantic "$root"
