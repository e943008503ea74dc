#!/bin/sh
# Each manual page renders through groff and through man without a
# warning, has a NAME line that whatis can index, and lists its files
# each under a heading of its own.
# Usage: manpages.sh PAGE...
set -eu
status=0
for page; do
    out=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$out" ] || { echo "$page: groff: $out"; status=1; }
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man -l --warnings=w "$page" 2>&1 >/dev/null)
    [ -z "$out" ] || { echo "$page: man: $out"; status=1; }
    lexgrog "$page" >/dev/null || { echo "$page: no NAME line for whatis"; status=1; }
    ! grep -n '@[A-Za-z_]*@' "$page" || { echo "$page: placeholder left unfilled"; status=1; }
    # A FILES entry that lost its .TP runs into the text of the one above:
    # a path right after a full stop.
    files=$(LC_ALL=C.UTF-8 MANWIDTH=200 MANPAGER=cat man -l "$page" 2>/dev/null | sed -n '/^FILES$/,/^[A-Z]/p')
    ! printf '%s\n' "$files" | grep -E '\. +[$~/]' ||
        { echo "$page: a FILES entry runs into the one above it"; status=1; }
done
exit $status
